/*
 * Copies a path into the line renderer as 3D points after clearing the previous line; OnCreate
 * must run first, since it finds that renderer.
 */
#include "world/path_renderer.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/scene_object.h"

void PathRenderer::OnCreate() {
  instance = this;
  lineRenderer = Object().Get<LineRenderer>();
}

// The path's own end serves as the destination, so that point is added twice.
void PathRenderer::RenderPath(std::span<const Vec2> path) { RenderPath(path, path.empty() ? Vec2(0) : path.back()); }

// With no path that leaves a single point, which draws nothing.
void PathRenderer::RenderPath(std::span<const Vec2> path, Vec2 finalDest) {
  lineRenderer->points.clear();
  for (const Vec2 point : path) lineRenderer->points.push_back(ToVec3(point));
  lineRenderer->points.push_back(ToVec3(finalDest));
}
