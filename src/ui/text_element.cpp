/*
 * Floats a text from two units above a point towards three, then destroys it. Emit places it and
 * starts the routine, which keeps it at scale 0 until the delay is over.
 */
#include "ui/text_element.h"

#include "platform/render/draw_modifiers.h"
#include "platform/routines/waits.h"

void TextElement::Emit(Vec3 worldPos, float timeDelay) {
  Object().SetPosition(worldPos + Vec3(0, 2, 0));
  StartRoutine(EmitRoutine(worldPos + Vec3(0, 3, 0), timeDelay));
}

void TextElement::EmitOnOverlay(Vec3 worldPos, float timeDelay) {
  Emit(worldPos, timeDelay);
  canvas->sorting.layer = SortingLayer::Overlay;
}

Routine TextElement::EmitRoutine(Vec3 destPos, float timeDelay) {
  constexpr float kLifetime = 2;
  constexpr float kRiseRate = 3;
  Object().SetScale(0);
  co_await Seconds(timeDelay);
  Object().SetScale(1);
  float lifetime = kLifetime - Time::Delta();
  while (lifetime >= 0) {
    // Alpha is the time left, capped at 1, so the text is solid for the first second and fades
    // during the last.
    fader->alpha = Clamp01(lifetime);
    Object().SetPosition(Lerp(Object().Position(), destPos, kRiseRate * Time::Delta()));
    co_await NextFrame();
    lifetime -= Time::Delta();
  }
  Object().Destroy();
}
