/*
 * Opens the SDL window with its graphics and turns SDL's events into calls on Input and Screen.
 * PumpEvents drains the event queue through Handle, then brings Screen up to the current output
 * size, and last lets FollowTheGame adjust the screen saver and text input to what the game wants.
 * Mouse and touch positions both become screen pixels with y up before they are fed.
 */
#include "platform/backend/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/system/assets.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/input_field.h"

namespace {
// The mouse goes through the same calls as fingers, so its id must differ from those of real
// touches.
constexpr std::int64_t kMouseFinger = -100;
constexpr Vec2Int kSmallestWindow{180, 320};

// Scales the reference size by the tighter of the two directions, which keeps its proportions.
// Height counts for only 92% of what is usable.
Vec2Int SizeForDisplay() {
  constexpr float kShareOfHeight = 0.92f;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Canvas::kReferenceSize;
  const Vec2 room = Vec2(usable.w, static_cast<float>(usable.h) * kShareOfHeight) / Canvas::kReferenceSize;
  return Canvas::kReferenceSize * std::min(room.x, room.y);
}

std::optional<Key> KeyFor(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {{SDLK_AC_BACK, Key::Back},
                                                    {SDLK_KP_ENTER, Key::Enter},
                                                    {SDLK_KP_0, Key::Keypad0},
                                                    {SDLK_KP_1, Key::Keypad1},
                                                    {SDLK_KP_2, Key::Keypad2}};
  for (const auto& [named, key] : kNamed) {
    if (named == code) return key;
  }
  // Below SDLK_DELETE a key code is its character, which Key shares: Esc is 27, the same as
  // Key::Back. Arrows and function keys lie far above and give nothing.
  return code > 0 && code < SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
}

// SDL gives touches as shares of the window from the top: (0.25, 0.25) on a screen of 400 by 800
// is (100, 600).
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger) { return Vec2{finger.x, 1 - finger.y} * Screen::Size(); }
}  // namespace

Window::Window(Kind kind, const std::string& title, std::optional<Vec2Int> size) {
  const bool shown = kind == Kind::OnDisplay;
  // The hints come before SDL_InitSubSystem, since the video driver is chosen there.
  if (!shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // On a display, SDL's handlers turn an interrupt into SDL_QUIT, which closes the window in the
  // ordinary way. Offscreen, signals keep the behaviour they had.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
  // Otherwise each touch would arrive a second time as a mouse press and count as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would by default hold the screen saver off from the start; here that waits until the game
  // asks for it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const Vec2Int wanted = size ? *size : SizeForDisplay();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  }
  // Catches both failures, as window_ is still null when the video system did not start.
  if (!window_) throw std::runtime_error(fmt::format("No window can be opened: {}", SDL_GetError()));
  graphics_ = std::make_unique<Graphics>(window_, shown);
  if (!shown) return;

  SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
  if (SDL_Surface* icon = IMG_Load(Assets::FilePath("atlas/icon.png").c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  // The window was created hidden and appears only now, with its graphics and icon in place. A
  // missing icon is passed over.
  SDL_ShowWindow(window_);
}

Window::~Window() {
  // Members are destroyed after this body, which would be too late: the graphics must go before
  // the window they draw in.
  graphics_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The mouse is reported in window points, of which a high-density screen has fewer than pixels.
Vec2 Window::MousePoint(int x, int y) const {
  Vec2Int points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // In a window of 400 by 800 points on a screen of 800 by 1600 pixels, the mouse at (100, 200)
  // becomes (200, 1200).
  return Vec2(x, points.y - y) / Vec2(points) * Screen::Size();
}

void Window::PumpEvents() {
  SDL_Event event;
  // The event that ends the sleep must be handled here, since it has already left the queue and
  // may be the one that brings the game back.
  if (inBackground_ && SDL_WaitEvent(&event)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
  if (!inBackground_ && Vec2(graphics_->OutputSize()) != Screen::Size()) Screen::Resize(graphics_->OutputSize());
  FollowTheGame();
}

void Window::FollowTheGame() {
  if (Screen::IsKeptAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
  const InputField* field = InputField::Focused();
  // Goes on only when focus and SDL's state disagree, so text input is switched once per change
  // and not every frame.
  if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!field) return SDL_StopTextInput();

  Vec2Int points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const Rect box = Camera::main->WorldToScreenTransform().Bounds(field->Object().WorldRect());
  const Vec2 scale = Vec2(points) / Screen::Size();
  // Back from pixels with y up to points with y down, so the box's upper edge, max.y, gives the
  // corner.
  const Vec2Int corner = Vec2(box.min.x, Screen::Size().y - box.max.y) * scale;
  const Vec2Int size = box.Size() * scale;
  const SDL_Rect candidatesBeside{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&candidatesBeside);
  SDL_StartTextInput();
}

void Window::HandleKey(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // SDL sends no text for a backspace, so it is fed as a character, key repeats included. While a
  // composition is open, the key belongs to the input method.
  if (down && event.key.keysym.sym == SDLK_BACKSPACE && Input::Composition().empty()) Input::FeedText("\b");
  if (const std::optional<Key> key = KeyFor(event.key.keysym.sym); key && !event.key.repeat) Input::FeedKey(*key, down);
}

void Window::Handle(const SDL_Event& event) {
  Vec2Int mouse;
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      inBackground_ = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      // Any window event rereads the flag, so minimizing and restoring need no cases of their own.
      inBackground_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      (event.button.state == SDL_PRESSED ? Input::FeedPress : Input::FeedRelease)(
          kMouseFinger, MousePoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::FeedMove(kMouseFinger, MousePoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      SDL_GetMouseState(&mouse.x, &mouse.y);
      Input::FeedWheel(MousePoint(mouse.x, mouse.y), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A laptop's touchpad reports fingers too, but they are not on the screen.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      (event.type == SDL_FINGERDOWN ? Input::FeedPress
       : event.type == SDL_FINGERUP ? Input::FeedRelease
                                    : Input::FeedMove)(event.tfinger.fingerId, FingerPoint(event.tfinger));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      Input::FeedComposition(event.edit.text);
      break;
    default:
      break;
  }
}
