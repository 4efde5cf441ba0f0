/*
 * Builds the opening scene: a title page to tap, a cartoon and a panel for entering a name, all on
 * one canvas. They share one IntroManager: AddTitle, AddCartoon and AddNaming store their widgets
 * in it and bind the buttons to its handlers, so BuildTitleScene makes it before calling them.
 * Only the title shows at first; the later steps start inactive, empty or at scale zero. The
 * cartoon's pages are not built with the scene but registered as templates.
 */
#include "content/templates/kit/kit.h"
#include "content/templates/save_banner.h"
#include "core/intro_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/preload.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/application.h"
#include "platform/tween/animator.h"
#include "platform/widgets/canvas.h"

namespace {
// Both the count given to IntroManager and the number of page templates come from this, so that
// every page it counts has a template.
constexpr int kCartoonPages = 4;
constexpr Vec2 kPageSize{700, 1070};
constexpr Color kPaper = Color::Hex(0x2e1b15);

// The lines of "intro/text" that the scene shows itself.
enum class Line { Start, NamingTitle, NamingHint, Confirm, NamingPrompt };

constexpr std::string_view kText = "intro/text";

// The empty name means the animated object itself, and key times are fractions of the whole: the
// logo is 12 higher after 2 of the 4 seconds. The last key equals the first, so the loop has no
// jump.
const AnimationSet kLogoFloat{
    {{.state = "Float", .seconds = 4, .tracks = {{"", Channel::Y, {{0, 0}, {0.5f, 12}, {1, 0}}}}}}};

void AddFireflies(SceneObject& parent) {
  SceneObject& swarm = parent.AddChild("Fireflies", {0, -160});
  // Cancels the canvas's scale, so that the area, speeds and sizes below are in the map's units.
  swarm.SetScale(1 / Canvas::kWorldScale);
  swarm.Add<ParticleEmitter>(ParticleSettings{.sprite = "UI/Disc",
                                              .perSecond = 4,
                                              .playOnCreate = true,
                                              .seconds = {2, 4},
                                              .area = {18, 16},
                                              .speed = {0.2f, 0.6f},
                                              .scale = {0.08f, 0.16f},
                                              .colors = {Palette::kSun, Palette::kLime},
                                              .material = Material::Glow,
                                              .moveWithObject = true});
}

void AddTitle(IntroManager& intro, SceneObject& canvas) {
  SceneObject& title = canvas.AddChild("Title").Stretch();
  // The whole page is one button, and would visibly sink at every tap without this.
  kit::Pressable(title, HANDLER(intro, OnClickBg)).sinksWhenPressed = false;
  // The picture is larger than the canvas, so that it is cut only where a screen has another shape.
  Image& background = kit::Picture(title, "Title/Background", {}, {});
  // The negative margins push the edges out beyond the canvas.
  background.Object().Stretch({-60, -100});
  background.fit = Image::Fit::Cover;
  AddFireflies(title);
  intro.titleObject = &title;
  // Starts without a picture; the sprites for it are in logoList.
  intro.logo = &kit::Picture(title, "", {0, 400}, {620, 310});
  intro.logo->Object().Add<Animator>(kLogoFloat);
  // A language's number is both its index in the list and the number in the file name, so language
  // 0 has "Title/Logo0".
  for (int language = 0; language < kLanguageCount; ++language) {
    intro.logoList.at(language) = Sprites::Load(fmt::format("Title/Logo{}", language));
  }
  intro.startText = &kit::Label(title, kit::Words(kText, Line::Start), {0, 90}, {620, 60}, 42);
  // Measured from the bottom edge, so the text stays 90 above it on a screen of any height.
  intro.startText->Object().Anchor({0.5f, 0});
  kit::Label(title, std::string(Application::kVersion), {-70, 26}, {110, 28}, 20, Align::Right).Object().Anchor({1, 0});
}

// "Pages" starts empty. The button, gauge and arrow are all under `next`, so activating that one
// object brings them in together, and until then it takes no taps from the title.
void AddCartoon(IntroManager& intro, SceneObject& canvas) {
  intro.cartoonCount = kCartoonPages;
  intro.cartoons_parent = &canvas.AddChild("Pages", {0, 40});
  SceneObject& next = canvas.AddChild("").Stretch();
  intro.NextCartoonButton = &kit::Pressable(next, HANDLER(intro, OnClickCartoon));
  intro.NextCartoonButton->sinksWhenPressed = false;
  intro.gauge = &kit::Gauge(next, {-30, -560}, {300, 32}, Palette::kSun);
  kit::Icon(next, "UI/Arrow", {160, -560}, 56);
  next.SetActive(false);
}

void AddNaming(IntroManager& intro, SceneObject& canvas) {
  intro.fadeImage = &canvas.AddChild("Fade").Stretch().Add<Image>(Colors::kClear);
  intro.fadeImage->Object().SetActive(false);
  intro.txt_Dialogue = &kit::Label(canvas, "", {}, {600, 300}, 38);

  SceneObject& panel = canvas.AddChild("Naming");
  kit::Board(panel, kit::Words(kText, Line::NamingTitle), {0, 40}, {620, 560});
  kit::Icon(panel, "Building/Center", {-170, 160}, 170);
  kit::Label(panel, kit::Words(kText, Line::NamingPrompt), {95, 160}, {330, 150}, 28);
  intro.nameInput = &kit::Field(panel, kit::Words(kText, Line::NamingHint), {0, 5}, {520, 92});
  kit::TextButton(panel, HANDLER(intro, OnClickConfirm), kit::Words(kText, Line::Confirm), {0, -135}, {360, 100});
  // The panel stays active but has no size, so it can be shown by scaling it up.
  panel.SetScale(0);
  intro.namingPanel = &panel;

  // Added last, so that when active it lies over the other widgets and takes their touches.
  intro.blocker = &canvas.AddChild("Blocker").Stretch().Add<HitArea>().Object();
  intro.blocker->SetActive(false);
}

void BuildTitleScene() {
  SceneObject& camera = SceneObject::Create("Camera");
  camera.Add<Camera>().background = kPaper;
  SceneObject& canvas = camera.AddChild("Canvas");
  canvas.Add<Canvas>(Sorting{SortingLayer::CameraSpaceUI});
  AddSaveBanner(camera);

  SceneObject& managers = SceneObject::Create("Intro");
  auto& intro = managers.Add<IntroManager>();
  // Title and cartoon music share this source, so one replaces the other. Here the clip is only
  // set, not played.
  intro.soundPlayer = &managers.Add<AudioSource>();
  intro.soundPlayer->clip = AudioClip::Load("Music/Title");
  intro.soundPlayer->loop = true;
  intro.bgm_Cartoon = AudioClip::Load("Music/Cartoon");
  intro.sfx_Button = AudioClip::Load("Effect/Button");
  AddTitle(intro, canvas);
  AddCartoon(intro, canvas);
  AddNaming(intro, canvas);
  Preload::PageOf("Building/Center");
}

const SceneRegistration kTitle("scTitle", 0, BuildTitleScene);

// The path is captured by value because the builder runs long after the loop's string is gone.
// Dividing by kPageScale makes a page 700 by 1070 once it is shown at that scale.
const TemplateRegistration kPages([] {
  for (int page = 0; page < kCartoonPages; ++page) {
    const std::string path = fmt::format("IntroCartoon/{}", page);
    ObjectTemplate::Register(
        path, [path](SceneObject& root) { kit::Picture(root, path, {}, kPageSize / IntroManager::kPageScale); });
  }
});
}  // namespace
