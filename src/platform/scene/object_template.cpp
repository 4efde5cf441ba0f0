/*
 * Keeps one process-wide table of builder functions by path and turns its entries into live
 * objects. The free functions look a path up and hand over to the entry, which makes a root
 * object, lets the builder fill it and then places it. The new components' OnCreate hooks wait
 * until that is done, so they see a finished, placed object.
 */
#include "platform/scene/object_template.h"

#include <map>

#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

std::map<std::string, ObjectTemplate, std::less<>>& Registry() {
  // A local static exists from its first use, so registrations made during static initialisation
  // find it ready whatever their order.
  static std::map<std::string, ObjectTemplate, std::less<>> registry;
  return registry;
}
}  // namespace

void ObjectTemplate::Register(std::string path, TemplateBuilder build) {
  if (Find(path)) Log::Error("the template {} is registered twice", path);
  ObjectTemplate entry;
  // "UI/Shop" gives "Shop(Clone)". Without a slash, npos plus 1 wraps to 0 and the whole path is
  // kept.
  entry.name_ = path.substr(path.rfind('/') + 1).append(kCloneSuffix);
  entry.build_ = std::move(build);
  Registry()[std::move(path)] = std::move(entry);
}

const ObjectTemplate* ObjectTemplate::Find(std::string_view path) {
  const auto found = Registry().find(path);
  return found == Registry().end() ? nullptr : &found->second;
}

const ObjectTemplate* ObjectTemplate::Load(std::string_view path) {
  const ObjectTemplate* found = Find(path);
  if (!found) Log::Error("missing template {}", path);
  return found;
}

std::vector<std::string> ObjectTemplate::AllPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : Registry()) paths.push_back(entry.first);
  return paths;
}

SceneObject& ObjectTemplate::Make(SceneObject* parent, const Vec3* worldPosition) const {
  SceneObject& root = parent ? parent->AddChild(name_) : SceneObject::Create(name_);
  Scene::BuildTogether([&] {
    build_(root);
    // After the builder, so this wins over a position that the builder set.
    if (worldPosition) root.SetPosition(*worldPosition);
  });
  return root;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const { return Make(parent, nullptr); }

SceneObject& ObjectTemplate::Instantiate(Vec3 worldPosition, SceneObject* parent) const {
  return Make(parent, &worldPosition);
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent) {
  const ObjectTemplate* found = ObjectTemplate::Load(path);
  return found ? found->Instantiate(parent) : SceneObject::Create(std::string(path));
}

SceneObject& Instantiate(std::string_view path, Vec3 worldPosition, SceneObject* parent) {
  const ObjectTemplate* found = ObjectTemplate::Load(path);
  return found ? found->Instantiate(worldPosition, parent) : SceneObject::Create(std::string(path));
}

std::string_view TemplateName(const SceneObject& object) {
  // The result points into the object's own name and lasts only until that changes.
  std::string_view name = object.name;
  if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
  return name;
}
