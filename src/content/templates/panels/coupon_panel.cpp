// The coupon panel: a row for each kind of coupon and boost.
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_coupon_panel.h"

namespace {

// By offer.
constexpr std::string_view kPictures[] = {"Icon/CouponAuto", "Icon/Coupon", "Icon/CouponClean", "Icon/BoostGather",
                                          "Icon/BoostCone",  "Icon/Xp",     "Icon/Guest"};

// The rows of "coupon/panel".
enum Line { kTitle, kGet };

// The index chooses the picture, the explanation, the handler's argument and the kind of badge, so
// all of these must list the offers in the same order.
void AddOffer(SceneObject& list, UI_CouponPanel& panel, int index) {
  SceneObject& row = kit::Cell(list, {}, {tall::kWidth, 122}).Object();
  kit::IconOnDisc(row, kPictures[index], {-246, 3}, 96);
  panel.txt_CouponTitle.emplace_back(&kit::Label(row, "", {-14, 30}, {346, 38}, 25, Align::Left));
  kit::Label(row, kit::Words("coupon/explain", index), {-14, -20}, {346, 60}, 20, Align::Left).color = Palette::kSand;
  const kit::ButtonParts watch =
      kit::BlankButton(row, HANDLER(panel, OnClickBuy, index), {232, 0}, {128, 100}, kit::Face::Teal);
  kit::Icon(watch.root, "Icon/Video", {0, 19}, 52);
  kit::Label(watch.root, kit::Words("coupon/panel", kGet), {0, -20}, {108, 28}, 22);

  // The badge lies across the lower edge of the disc: it spans -57 to -25, and the disc ends at
  // -45.
  Image& badge = kit::Picture(row, "UI/Bar", {-246, -41}, {92, 32});
  Text& amount = kit::Label(badge.Object(), "", {}, {82, 28}, 21);
  // Coupons come first, then boosts. The boost lists start again from 0, so offer kCouponKinds is
  // their first element.
  if (index < UI_CouponPanel::kCouponKinds) {
    panel.txt_CouponCount.emplace_back(&amount);
  } else {
    amount.color = Palette::kLime;
    panel.btn_BoostCondition.emplace_back(&badge.Object());
    panel.txt_BoostCondition.emplace_back(&amount);
  }
}

void BuildCoupons(SceneObject& root) {
  auto& panel = root.Add<UI_CouponPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words("coupon/panel", kTitle));
  SceneObject& list = *tall::List(body, tall::kTop, tall::kBottom, 1, 9).content;
  // The pictures decide how many rows there are. The rows must be added in ascending order,
  // because AddOffer appends to the panel's lists and the position there stands for the offer.
  for (int i = 0; i < std::ssize(kPictures); ++i) AddOffer(list, panel, i);
}

const TemplateRegistration kCoupons("UI/Coupon", BuildCoupons);

}  // namespace
