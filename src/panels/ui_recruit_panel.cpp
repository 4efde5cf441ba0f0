/*
 * Draws candidates for hire, keeps them in preferences between visits, and sells draws, hires and
 * extra places. OnBegin restores the stored candidates, then the price stack and cool-down, and
 * lastly makes any draw still owed for a video. Both ways to draw end in Refresh, which replaces
 * and stores the whole set. A hire empties the rows and clears the flag that says candidates
 * exist, so the next visit starts with the invitation.
 */
#include "panels/ui_recruit_panel.h"

#include "ads/ad_network_mediator.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/stored_value.h"
#include "core/text_manager.h"
#include "panels/stored_countdown.h"
#include "panels/ui_recruit_element.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_manager.h"

namespace {
constexpr std::string_view kHasCandidatesKey = "recru_exist";
constexpr PrefKeys::Family kRecordKey{"recru_"};
constexpr PrefKeys::Family kLookKey{"recrul_"};
constexpr PrefKeys::Family kPriceKey{"recrup_"};
constexpr std::string_view kStackKey = "recu_stack";
// 1 while a video has been watched and its candidates are still to come, also across a quit or a kill.
constexpr std::string_view kDrawOwedKey = "recru_owed";
constexpr StoredCountdown kCoolDownClock("recu_");

enum TextRow { kInvitation = 0, kPlacesTaken = 1, kTimeLeft = 3, kHired = 4, kBuyPlaceQuestion = 5 };

constexpr int kCheapestCat = 500;
constexpr int kDearestCat = 1000;
constexpr int kFirstDrawPrice = 200;
// The last doubling that an int can hold.
constexpr int kMaxStack = 23;
constexpr int kFirstPlacePrice = 200;
constexpr int kMaxPlacesBought = 3;

std::string RecruitText(int row) { return TextManager::instance().GetUIText("recruit/text", row); }

// Prices are drawn in whole hundreds: a 7 becomes 700.
int RandomPrice() { return Random::Range(kCheapestCat / 100, kDearestCat / 100 + 1) * 100; }

// Places owned beyond the roster's own limit do not count.
int PlaceCount() { return std::min(PlayerData::workerSlot, WorkerManager::workerCountMax); }

// Doubles with each place bought: 200, 400, then 800 for the third and last.
int NextPlacePrice() { return kFirstPlacePrice << PlayerData::WorkerSlotByPurchase(); }

// Energy is left out, since a load adds to it and caps it.
std::string_view WithoutEnergy(std::string_view record) { return record.substr(0, record.rfind(',')); }
}  // namespace

void UI_RecruitPanel::OnActivate() {
  AdNetworkMediator::OnNotSuccess.Subscribe(this, [this] { RecoverAdButtonInteractive(); });
}

void UI_RecruitPanel::OnBegin() {
  // Rows need their index and panel before a click can be passed on.
  for (int i = 0; i < elementCountMax; ++i) elements[i]->Init(i, this);
  if (PrefsStore::GetInt(kHasCandidatesKey) == 1) {
    ShowCandidates();
    for (int i = 0; i < elementCountMax; ++i) {
      if (RestoreCandidate(i)) continue;
      Log::Warning("the stored candidate {} is damaged and is drawn anew", i);
      DrawCandidate(i);
    }
  } else {
    ShowNoCandidates(kInvitation);
  }
  RefreshRemainSlot();

  // A stored countdown can never run longer than one full cool-down.
  remainSeconds = std::min(kCoolDownClock.Remaining(), refreshCoolTime);
  // The raised price lasts only as long as the cool-down; once that is over, the stack starts
  // again at 0.
  SetStack(remainSeconds > 0 ? ReadIntInRange(kStackKey, 0, 0, kMaxStack) : 0);
  if (remainSeconds > 0) timeRoutine = StartRoutine(CoolTimeRoutine());
  // Comes after restoring, since an owed draw replaces the restored candidates.
  MakeOwedDraw();
}

void UI_RecruitPanel::DestroySelf() {
  // Closing before the video's callback has run still makes the draw, so the new candidates are
  // stored for the next visit.
  MakeOwedDraw();
  kCoolDownClock.Save(remainSeconds);
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_RecruitPanel::ShowCandidates() {
  txt_Exlpain->text.clear();
  txt_Exlpain->Object().Parent()->SetActive(false);
  for (const Ref<UI_RecruitElement>& row : elements) row->Object().SetActive(true);
}

void UI_RecruitPanel::ShowNoCandidates(int textRow) {
  txt_Exlpain->text = RecruitText(textRow);
  txt_Exlpain->Object().Parent()->SetActive(true);
  for (const Ref<UI_RecruitElement>& row : elements) {
    // Destroys the candidates; hiding the rows alone would leave them alive.
    row->ClearElement();
    row->Object().SetActive(false);
  }
}

bool UI_RecruitPanel::RestoreCandidate(int index) {
  const int look = PrefsStore::GetInt(kLookKey(index));
  const int price = PrefsStore::GetInt(kPriceKey(index), RandomPrice());
  // Checked before a worker is made, so a look outside the collection is never applied.
  if (look < 0 || look >= PlayerData::collectionCount || price < kCheapestCat || price > kDearestCat) return false;
  const std::string record = PrefsStore::GetString(kRecordKey(index));
  Worker& candidate = *ResourceLoader::instance->LoadWorkerObject();
  candidate.SetBaseLookID(look);
  const bool loaded = candidate.LoadFromString(record);
  // The row takes the worker even if loading failed, so that DrawCandidate can clear it away
  // through the row.
  elements[index]->SetWorker(candidate, price);
  // The loaded worker is written out again and must match the stored text up to the last comma:
  // "12,5,80" and "12,5,95" pass as equal, "12,6,80" does not.
  return loaded && WithoutEnergy(candidate.GetSaveString()) == WithoutEnergy(record);
}

void UI_RecruitPanel::DrawCandidate(int index) {
  elements[index]->ClearElement();
  Worker& candidate = *WorkerManager::instance->GenerateRandomSpecWorker();
  const int price = RandomPrice();
  elements[index]->SetWorker(candidate, price);
  // Price, look and record are the three values RestoreCandidate reads back for this row.
  PrefsStore::SetInt(kPriceKey(index), price);
  PrefsStore::SetInt(kLookKey(index), candidate.lookID);
  PrefsStore::SetString(kRecordKey(index), candidate.GetSaveString());
}

void UI_RecruitPanel::Refresh() {
  ShowCandidates();
  for (int i = 0; i < elementCountMax; ++i) DrawCandidate(i);
  // Set after all rows are stored, and flushed together with them.
  PrefsStore::SetInt(kHasCandidatesKey, 1);
  PrefsStore::Flush();
}

// With a stack of 3 this is 1600. At the cap of 23 it is 1,677,721,600, and one more doubling
// would overflow.
int UI_RecruitPanel::DrawPrice() const { return kFirstDrawPrice << refreshStack; }

void UI_RecruitPanel::SetStack(int value) {
  refreshStack = std::min(value, kMaxStack);
  PrefsStore::SetInt(kStackKey, refreshStack);
  txt_RecruitPrice->text = GroupThousands(DrawPrice());
}

void UI_RecruitPanel::OnClickAdvancedRefresh() {
  if (PlayerData::PineCone() < DrawPrice()) return UIManager::instance->Refuse(NoticeCode::CannotAffordRefresh);
  // The price is taken before the stack grows, since DrawPrice depends on it: the first draw costs
  // 200 and the next then shows 400.
  PlayerData::AddPineCone(-DrawPrice());
  PlayUISound(&SoundManager::sfx_UI_Common);
  SetStack(refreshStack + 1);
  // Each paid draw starts the full wait again, and it is saved at once rather than only on
  // closing.
  remainSeconds = refreshCoolTime;
  kCoolDownClock.Save(remainSeconds);
  timeRoutine.Restart(*this, CoolTimeRoutine());
  Refresh();
}

Routine UI_RecruitPanel::CoolTimeRoutine() {
  // Counts down the member itself, so DestroySelf can save what is left at that moment.
  for (; remainSeconds > 0; --remainSeconds) {
    txt_RemainTime->text = FormatText(RecruitText(kTimeLeft), MinutesAndSeconds(remainSeconds));
    co_await Seconds(1);
  }
  txt_RemainTime->text.clear();
  SetStack(0);
}

void UI_RecruitPanel::OnClickAdRecruit() {
  // Stays off until the ad reports no success or the owed draw is made.
  AdRefreshButton->interactable = false;
  AdSystem::ShowAd(Bind(this, &UI_RecruitPanel::AdRefresh));
}

void UI_RecruitPanel::AdRefresh() {
  // The debt is recorded before the wait for the video's end, so that it outlasts the panel.
  WriteNow(kDrawOwedKey, 1);
  StartRoutine(AdSystem::AfterTheVideo(Bind(this, &UI_RecruitPanel::MakeOwedDraw)));
}

void UI_RecruitPanel::MakeOwedDraw() {
  // Opening, closing and the video's end all come here; the first to find the mark removes it, so
  // one video gives one draw.
  if (PrefsStore::GetInt(kDrawOwedKey) != 1) return;
  // Removed before Refresh, whose flush then covers both the removal and the new candidates.
  PrefsStore::DeleteKey(kDrawOwedKey);
  Refresh();
  RecoverAdButtonInteractive();
}

void UI_RecruitPanel::RecoverAdButtonInteractive() { AdRefreshButton->interactable = true; }

void UI_RecruitPanel::OnClickRecruit(int index, int costPineCone) {
  WorkerManager& roster = *WorkerManager::instance;
  Worker* hired = elements[index]->GetWorker();
  // The row may already have been emptied by an earlier hire.
  if (!hired) return;
  if (roster.WorkerCount() >= PlaceCount()) return UIManager::instance->Refuse(NoticeCode::WorkerSlotsFull);
  if (PlayerData::PineCone() < costPineCone) return UIManager::instance->Refuse(NoticeCode::CannotAffordRecruit);
  PlayerData::AddPineCone(-costPineCone);
  // The hired worker must be out of the row before ShowNoCandidates, which destroys whatever the
  // rows still hold.
  elements[index]->FreeWorker();
  roster.Recruit(hired, true);
  PrefsStore::SetInt(kHasCandidatesKey, 0);
  PlayUISound(&SoundManager::sfx_UI_Common);
  ShowNoCandidates(kHired);
  RefreshRemainSlot();
}

void UI_RecruitPanel::RefreshRemainSlot() {
  constexpr float kFirstX = -20;
  constexpr float kPitch = 55;
  constexpr Color kVacant{0.1f, 0.1f, 0.1f, 1};
  const auto place = [](SceneObject& object, int slot, bool shown) {
    // Places stand 55 apart from -20, so slot 3 is at 145.
    object.localPosition = {kFirstX + kPitch * static_cast<float>(slot), 0, 0};
    object.SetActive(shown);
  };
  const WorkerManager& roster = *WorkerManager::instance;
  txt_Remain->text = FormatText(RecruitText(kPlacesTaken), roster.WorkerCount(), PlaceCount());
  for (int slot = 0; slot < std::ssize(portrait); ++slot) {
    const Worker* worker = roster.GetWorkerInfo(slot);
    // A vacant place borrows look 0, darkened by kVacant.
    portrait[slot]->sprite = ResourceLoader::instance->LoadWorkerPortrait(worker ? worker->lookID : 0);
    portrait[slot]->color = worker ? Colors::kWhite : kVacant;
    place(portrait[slot]->Object(), slot, slot < PlaceCount());
  }
  // The plus button stands just after the last owned place, and goes away when the roster's limit
  // is reached.
  place(*rect_PlusButton, PlaceCount(), PlaceCount() < WorkerManager::workerCountMax);
}

void UI_RecruitPanel::OnClickPlusButton() {
  constexpr int kFontSize = 24;
  UI_AreYouSurePanel& question = *UIManager::instance->MakeAreYouSurePanel();
  question.Init(Bind(this, &UI_RecruitPanel::TryPurchaseWorkerSlot), nullptr, RecruitText(kBuyPlaceQuestion),
                kFontSize);
  question.SetPrice(NextPlacePrice());
}

void UI_RecruitPanel::TryPurchaseWorkerSlot() {
  // Count and cones are checked on confirming, not when the question is opened.
  const int bought = PlayerData::WorkerSlotByPurchase();
  if (bought >= kMaxPlacesBought) return UIManager::instance->Notice(NoticeCode::NoMoreWorkerSlots);
  if (PlayerData::GoldCone() < NextPlacePrice()) return UIManager::instance->Notice(NoticeCode::CannotAffordWorkerSlot);
  // Paid before the purchase is counted, because counting it doubles the price: with one bought
  // this takes 400, afterwards it would take 800.
  PlayerData::AddGoldCone(-NextPlacePrice());
  ++PlayerData::workerSlot;
  PlayerData::SetWorkerSlotByPurchase(bought + 1);
  RefreshRemainSlot();
}
