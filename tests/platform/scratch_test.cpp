/*
 * Fills one panel with many widgets of the kit, runs the scene for a moment and saves a picture of
 * it. It holds no expectations, so the result has to be judged by eye.
 */
#include "content/templates/kit/kit.h"
#include "support/empty_scene_test.h"
TEST_F(EmptySceneTest, Scratch) {
  Camera::main->background = Palette::kLeaf;
  // Every control gets a fresh handler that does nothing, so no game logic is needed behind them.
  auto h=[]{return kit::Handler{"x",[]{}};};
  auto& root=canvas->AddChild("P");
  auto& b=kit::Panel(root,h(),"Workshop",{684,1020},{0,-20}).body;
  root.Find("Blocker")->SetActive(false);
  kit::Tabs(b,{{h(),"Goods","Icon/Craft"},{h(),"Meals","Icon/Cook"}},{0,390},616);
  auto& l=kit::List(b,{0,170},{616,340},3);
  // The second cell is grey, which shows a tinted cell beside plain ones.
  for(int i=0;i<12;i++){auto& c=kit::SelectableCell(*l.content,{},{196,200}); if(i==1)c.color=Colors::kGray; kit::IconOnDisc(c.Object(),fmt::format("Item/{}",i),{0,36},114); kit::Label(c.Object(),"Plank",{0,-40},{180,30},24); kit::IconAmount(c.Object(),"Icon/Time","20s",{0,-74},22);}
  // Plain Latin, Vietnamese and Cyrillic letters share one line, which shows whether their weight
  // and height agree.
  kit::Heading(b,"Materials Ẩn Việt Привет",{0,-30},616);
  // The first cell stands at x = -208 in green, the second at x = 0 in red.
  for(int i=0;i<2;i++){auto a=kit::ItemCell(b,{-208.f+208*i,-100},{196,90});a.icon.sprite=Sprites::Load("Item/8");a.text.text="14/6";a.text.color=i?Colors::kRed:Colors::kGreen;}
  {auto a=kit::ItemCell(b,{160,-100},{96,110});a.icon.sprite=Sprites::Load("Item/8");a.text.text="x6";}
  auto s=kit::CountSlider(b,{-80,-200},440); s.slider.SetRange(1,10); s.slider.SetValue(4); s.value.text="4";
  kit::Switch(b,"s",{230,-200}).SetOn(true);
  kit::Choice(b,"c",{"한국어","日本語"},{-150,-290},{300,72});
  kit::PriceButton(b,h(),"Icon/GoldCone",{160,-290},{220,76}).label->text="1,200";
  kit::TextButton(b,h(),"Craft",{150,-420},{320,104},kit::Face::Green,"Icon/Craft");
  kit::RoundButton(b,h(),"Icon/Map",{-240,-420}); kit::Icon(b,"Character/3/portrait",{-120,-420},110);
  Play("wait 0.1\nshot /tmp/kit.png");
}
