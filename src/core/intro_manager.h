// Runs the title scene: the title, and for a new player the cartoon, a few typed lines and the naming of the camp. It
// ends by loading the main camp.
#pragma once

#include <array>
#include <string>

#include "core/language.h"
#include "platform/scene/scene_object.h"

class AudioSource;
class Button;
class Image;
class InputField;
class Text;
struct AudioClip;
struct Sprite;

class IntroManager final : public SceneComponent {
 public:
  void OnBegin() override;
  void SetLogo();
  void OnClickBg();
  void StartCartoon();
  void ShowNextCartoon();
  void OnClickCartoon();
  void OnClickConfirm();

  Ref<Text> startText;
  Ref<SceneObject> titleObject;
  Ref<Image> logo;
  std::array<const Sprite*, kLanguageCount> logoList{};
  Ref<Image> fadeImage;
  int cartoonCount = 0;
  Ref<SceneObject> cartoons_parent;
  Ref<Image> gauge;
  Ref<AudioSource> soundPlayer;
  const AudioClip* bgm_Cartoon = nullptr;
  const AudioClip* sfx_Button = nullptr;
  // The gauge lies within it.
  Ref<Button> NextCartoonButton;
  Ref<SceneObject> blocker;
  Ref<SceneObject> namingPanel;
  Ref<InputField> nameInput;
  Ref<Text> txt_Dialogue;

  static constexpr float kPageScale = 0.5625f;

 private:
  Routine TextAnimation();
  Routine CartoonTimer();
  Routine FadeOut();
  Routine SetNameRoutine();
  Routine TypeRoutine(std::string text, float secondsPerCharacter);

  bool bgPreventDouble = false;
  int currentCartoonIndex = 0;
  Ref<SceneObject> currentCartoon;
  bool canGoNext = false;
  bool preventDouble = false;
  bool firstPreventDouble = false;
};
