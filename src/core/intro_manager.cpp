/*
 * Runs the opening, from the logo to the loading of the main camp. A tap on the background goes
 * straight to the camp if the intro was finished before. Otherwise it starts a chain: cartoon
 * pages turned by taps, a fade to black, typed dialogue, and a panel for naming the camp. Each
 * stage starts the next, and flags keep a second tap from starting a stage twice.
 */
#include "core/intro_manager.h"

#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/text_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/routines/waits.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/strings.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "ui/pop.h"

namespace {
constexpr int kMainCampScene = 1;
constexpr float kTimeLimit = 1;
constexpr float kFadeSeconds = 2;
constexpr int kGreetingLine = 17;
constexpr int kQuestionLine = 18;
constexpr float kSecondsPerDot = 0.5f;
}  // namespace

void IntroManager::OnBegin() {
  SetLogo();
  soundPlayer->Play();
  StartRoutine(TextAnimation());
}

void IntroManager::SetLogo() {
  // The list must follow the order of the Language values; at() throws when a language has no
  // entry.
  logo->sprite = logoList.at(static_cast<int>(TextManager::instance().CurrentLanguage()));
}

Routine IntroManager::TextAnimation() {
  float alpha = 1;
  float direction = -1;
  while (true) {
    startText->color = Colors::kWhite.WithAlpha(alpha);
    co_await NextFrame();
    // Clamping lands exactly on 0 or 1, so the comparison below is reliable and the text turns
    // round there, after about a second each way.
    alpha = Clamp01(alpha + direction * Time::Delta());
    if (alpha == 0 || alpha == 1) direction = alpha == 0 ? 1 : -1;
  }
}

void IntroManager::OnClickBg() {
  if (std::exchange(bgPreventDouble, true)) return;
  logo->Object().SetActive(false);
  startText->Object().SetActive(false);
  if (PrefsStore::GetInt(PrefKeys::kIntroDone) == 1) {
    // Ends the pulsing text, as only the scene change is left to do.
    StopAllRoutines();
    PlayerData::SetCampName(PrefsStore::GetString(PrefKeys::kCampName, "CAMPNAME"));
    SceneLoader::LoadInBackground(kMainCampScene);
    return;
  }
  titleObject->SetActive(false);
  StartCartoon();
}

void IntroManager::StartCartoon() {
  NextCartoonButton->Object().SetActive(true);
  NextCartoonButton->onClick = Bind(this, &IntroManager::OnClickCartoon);
  ShowNextCartoon();
  soundPlayer->loop = true;
  soundPlayer->Play(bgm_Cartoon);
}

void IntroManager::ShowNextCartoon() {
  // Tested before the old page is destroyed, so the last page stays in view behind the fade. With
  // three pages, 0, 1 and 2 are shown and the next tap starts FadeOut.
  if (currentCartoonIndex >= cartoonCount) {
    StartRoutine(FadeOut());
    return;
  }
  if (currentCartoon) currentCartoon->Destroy();
  currentCartoon = &Instantiate(fmt::format("IntroCartoon/{}", currentCartoonIndex++), cartoons_parent);
  currentCartoon->SetScale(kPageScale);
  StartRoutine(CartoonTimer());
}

Routine IntroManager::CartoonTimer() {
  canGoNext = false;
  for (float timer = Time::Delta(); timer < kTimeLimit; timer += Time::Delta()) {
    // The timer can serve as the fill only because kTimeLimit is 1; another limit would need a
    // division here.
    gauge->fillAmount = timer;
    co_await NextFrame();
  }
  gauge->fillAmount = 1;
  canGoNext = true;
}

void IntroManager::OnClickCartoon() {
  if (canGoNext) ShowNextCartoon();
}

Routine IntroManager::FadeOut() {
  // canGoNext stays true after the last page, so a further tap could otherwise start a second
  // fade.
  if (std::exchange(preventDouble, true)) co_return;
  NextCartoonButton->Object().SetActive(false);
  fadeImage->Object().SetActive(true);
  Tween::Tint(*fadeImage, Colors::kBlack, kFadeSeconds);
  // Falls from 1 to 0 over kFadeSeconds, in step with the tint. The last step may stop just above
  // zero, hence the assignment after the loop.
  for (float volume = 1; volume > 0; volume -= Time::Delta() / kFadeSeconds) {
    soundPlayer->volume = volume;
    co_await NextFrame();
  }
  soundPlayer->volume = 0;
  StartRoutine(SetNameRoutine());
}

// The whole text is laid out at once and its characters appear where they will stand, so that a word does not start on
// one line and jump to the next as it grows.
Routine IntroManager::TypeRoutine(std::string text, float secondsPerCharacter) {
  txt_Dialogue->text = std::move(text);
  for (std::size_t shown = 1, length = CharacterCount(txt_Dialogue->text); shown <= length; ++shown) {
    txt_Dialogue->shownCharacters = shown;
    co_await Seconds(secondsPerCharacter);
  }
  txt_Dialogue->shownCharacters = Text::kAllCharacters;
}

Routine IntroManager::SetNameRoutine() {
  // Three dots at half a second each take 1.5 seconds.
  co_await TypeRoutine("...", kSecondsPerDot);
  co_await Seconds(0.5);
  co_await TypeRoutine(TextManager::instance().GetUIText("intro/text", kGreetingLine), 0.1f);
  co_await Seconds(0.5);
  co_await TypeRoutine(TextManager::instance().GetUIText("intro/text", kQuestionLine), 0.04f);
  co_await Seconds(1);
  txt_Dialogue->text.clear();
  Pop::In(*namingPanel);
  nameInput->characterLimit = TextManager::instance().CurrentLanguage() == Language::Korean ? 8 : 16;
  nameInput->Focus();
}

void IntroManager::OnClickConfirm() {
  if (std::exchange(firstPreventDouble, true)) return;
  // The fade left the volume at 0 and the cartoon left looping on; without these two lines the
  // button sound would be silent, or would repeat.
  soundPlayer->volume = 1;
  soundPlayer->loop = false;
  soundPlayer->Play(sfx_Button);
  blocker->SetActive(true);
  PlayerData::SetCampName(nameInput->text);
  // Set only on confirming, so a player who quits before this sees the cartoon again.
  PrefsStore::SetInt(PrefKeys::kIntroDone, 1);
  PrefsStore::SetString(PrefKeys::kCampName, nameInput->text);
  // Writes the name and the flag out before the scene changes.
  PrefsStore::Flush();
  Pop::Out(*namingPanel);
  SceneLoader::LoadInBackground(kMainCampScene);
}
