/*
 * Builds the result screen for the game scene and puts a chain of reward panels in place of its
 * fixed reward card. Build makes the base layout, hides what the chain stands in for, then adds
 * the multiplier, skin, chest and claim panels under the win panel. The helpers lay out widgets
 * and hand references and tuning to the panel components. The drawing screen, the reward data and
 * the templates parent in `parts` must be set before Build is called.
 */
#include "game/scene/ResultBuilder.h"

#include "game/rewards/ClaimRewardCompositePanel.h"
#include "game/rewards/CompositePanel.h"
#include "game/rewards/IncreaseRewardCompositeUI.h"
#include "game/rewards/SkinCompositePanel.h"
#include "game/scene/ChestPanelLayout.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/SkinPictures.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

using namespace Screens;

constexpr int kSkinPicture = 300;

// A panel of the chain: a card in the middle of the win panel with a title, and room below it
// for the panel's buttons.
RectTransform* ChainPanel(const char* name, engine::Transform* win, const char* title) {
    // Covers the whole win panel, so the chain's panels all lie over the same area. The card is
    // made first, and the callers rely on that to find it as child 0.
    RectTransform* panel = Fill(name, win);
    RectTransform* card =
        Panel("Card", T(panel), kCentre, kCentre, {0, -40}, {900, 640}, P::kPanel, 56);
    Label(T(card), title, 64, P::kInk, true, Anchor::UpperCenter);
    return panel;
}

// A zone's label, copied for every zone of the fan.
engine::GameObject* ZoneLabelTemplate(engine::Transform* templates) {
    // Kept under `templates` instead of the fan, so the original isn't mixed with the zones'
    // copies; the text is left blank for them.
    RectTransform* label = Place("ZoneLabel", templates, kCentre, kCentre, {0, 0}, {160, 80});
    Label(T(label), "", 52, P::kWhite, true, Anchor::MiddleCenter, P::kInk);
    return label->gameObject();
}

// The work is split between two components: IncreaseRewardCompositeUI on the panel gets the
// amount, the buttons and their timings, while MultiplyerArrow on the hub gets the fan, the zones
// and the swing. The first reaches the second through `multiplyerArrow`.
void AddMultiplierPanel(engine::Transform* win, const ResultPanelsData::Multiplier& data,
                        engine::Transform* templates) {
    RectTransform* panel = ChainPanel("MultiplierPanel", win, "BONUS");
    auto* multiplier = panel->gameObject()->AddComponent<IncreaseRewardCompositeUI>();
    engine::Transform* card = T(panel)->GetChild(0);
    RectTransform* reward = Place("Reward", card, kTop, kTop, {0, -100}, {420, 110});
    IconImage(T(reward), kLeft, kLeft, {20, 0}, 100,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 100));
    RectTransform* amount = Place("Amount", T(reward), kLeft, kLeft, {140, 0}, {280, 110});
    multiplier->baseRewardAmmountText = AddText(amount, "", 80, P::kInk, Anchor::MiddleLeft, true);

    // The fan: a half disc over the pivot at the card's lower middle, the zone labels on it
    // (the arrow swings through its upper half only, so the card holds the whole fan).
    RectTransform* fan = Place("Fan", card, kBottom, kBottom, {0, 60}, {700, 350});
    // The fan spans 60 to 410 above the bottom of the 640-high card. The reward row ends 210 below
    // the top, which is 430 from the bottom, so 20 units stay free between them.
    AddImage(fan, Icons::HalfDisc(700), glm::vec4(0.3f, 0.42f, 0.9f, 0.9f));
    RectTransform* hub = Place("Hub", card, kBottom, kCentre, {0, 60}, {80, 80});
    AddImage(hub, SpriteFactory::Circle(80), P::kInk);
    auto* arrow = hub->gameObject()->AddComponent<MultiplyerArrow>();
    // The needle and the tip are children of the hub, so turning this one transform swings both
    // around the middle of the fan's flat side.
    arrow->arrowTransformForRot = T(hub);
    RectTransform* needle = Place("Needle", T(hub), kCentre, kBottom, {0, 0}, {22, 250});
    AddImage(needle, SpriteFactory::RoundedRect(11), P::kGold);
    // At 290 from the hub's centre the tip lies 40 past the end of the 250-long needle and 60
    // inside the fan's radius of 350.
    arrow->arrowIndexer = T(Place("Tip", T(hub), kCentre, kCentre, {0, 290}, {10, 10}));
    arrow->multDispTextsParent = T(fan);
    arrow->multDispPrefab = ZoneLabelTemplate(templates);
    RectTransform* result = Place("Result", T(panel), kCentre, kCentre, {0, 0}, {300, 140});
    arrow->textOfMult = AddText(result, "", 110, P::kGold, Anchor::MiddleCenter, true);
    arrow->textOfMultGO = result->gameObject();
    // Entry i of both lists describes zone i, so the two must come from the same data;
    // ReadMultiplier fills them in pairs.
    arrow->angles = data.angles;
    arrow->multiplyeers = data.multiplyeers;
    arrow->easingPowerToCenter = data.easingPowerToCenter;
    arrow->arrowPeriod = data.arrowPeriod;

    multiplier->multiplyerArrow = arrow;
    multiplier->claimBtn =
        ChunkyButton("ClaimMultiplied", T(panel), kBottom, kBottom, {0, 330}, {720, 160}, P::kGreen,
                     P::kGreenEdge, "CLAIM", 72, Icons::Video(110));
    multiplier->refuseBtn = TextButton("RefuseMultiplier", T(panel), {0, 190}, "No, thanks");
    multiplier->rewardMultTextPunchScale = data.rewardMultTextPunchScale;
    multiplier->timeToPunch = data.timeToPunch;
    multiplier->timeToNormal = data.timeToNormal;
    multiplier->delay = data.delay;
    multiplier->btnBounceTime = data.btnBounceTime;
    multiplier->btnBouncePause = data.btnBouncePause;
}

void AddSkinPanel(engine::Transform* win, const RewardsData& rewards, float fillSeconds) {
    RectTransform* panel = ChainPanel("SkinPanel", win, "NEW SKIN");
    auto* skin = panel->gameObject()->AddComponent<SkinCompositePanel>();
    engine::Transform* card = T(panel)->GetChild(0);
    RectTransform* picture =
        Place("Picture", card, kCentre, kCentre, {0, 10}, {kSkinPicture, kSkinPicture});
    AddImage(picture, SpriteFactory::Circle(kSkinPicture), glm::vec4(0.85f, 0.88f, 0.96f, 1));
    // The outline and the fill get no sprite here; `pictureOf` below is the way to find one by the
    // skin's name.
    skin->borderImage = AddImage(Fill("Outline", T(picture)), nullptr, glm::vec4(0, 0, 0, 0.25f));
    Image* fill = AddImage(Fill("Fill", T(picture)), nullptr, P::kWhite);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Vertical);
    // A filled image draws just this fraction of itself, so at 0 the picture starts out unseen.
    fill->SetFillAmount(0.0f);
    skin->fillImage = fill;
    skin->rewardProgress =
        Label(card, "", 72, P::kPurple, true, Anchor::LowerCenter, P::kPurpleEdge);
    skin->claimBtn = ChunkyButton("ClaimSkin", T(panel), kBottom, kBottom, {0, 330}, {720, 160},
                                  P::kPurple, P::kPurpleEdge, "GET IT", 72, Icons::Video(110));
    skin->refuseAwardBtn = TextButton("RefuseSkin", T(panel), {0, 190}, "No, thanks");
    // Has the same anchor and offset as `claimBtn`, so the two overlap if both are active.
    skin->NextBtn = ChunkyButton("NextSkin", T(panel), kBottom, kBottom, {0, 330}, {600, 150},
                                 P::kGreen, P::kGreenEdge, "CONTINUE", 64);
    skin->duration = fillSeconds;
    const ShopCatalogue* catalogue = &rewards.catalogue;
    // Holds a pointer into `rewards`, which therefore has to outlive the panel's lookups.
    skin->pictureOf = [catalogue](const std::string& name) {
        return SkinPictures::Find(name, *catalogue, kSkinPicture);
    };
}

void AddClaimPanel(engine::Transform* win, const RewardsData& rewards) {
    RectTransform* panel = ChainPanel("ClaimPanel", win, "YOUR REWARD");
    auto* claim = panel->gameObject()->AddComponent<ClaimRewardCompositePanel>();
    engine::Transform* card = T(panel)->GetChild(0);
    IconImage(card, kCentre, kCentre, {-160, 0}, 180,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 180));
    RectTransform* amount = Place("Amount", card, kCentre, kLeft, {-40, 0}, {400, 160});
    claim->tMP_Text = AddText(amount, "", 110, P::kInk, Anchor::MiddleLeft, true);
    claim->ClaimBtn = ChunkyButton("ClaimCoins", T(panel), kBottom, kBottom, {0, 330}, {720, 160},
                                   P::kGreen, P::kGreenEdge, "CLAIM", 72);
    // The same databases that AddMissionSystems gives to DailyMissionsSystem.
    claim->shopItemDBs = rewards.catalogue.shopItemDBs;
    claim->dailyMissionsDB = rewards.dailyMissionsDB;
}

// The layout's own cards and buttons stand for a fixed picture of the rewards; the chain's panels
// take their place.
void HideStaticRewards(const ResultScreenLayout& layout) {
    // Climbs from the amount text through its Reward row to the card, and so hides the bar, the
    // skin progress and the skin and chest buttons with it. The chain's cards are also 900 by 640
    // and sit just 40 units higher, so they would overlap this one.
    layout.rewardAmount->transform().Parent()->Parent()->gameObject()->SetActive(false);
    // These hang on the win panel beside the card, so hiding the card doesn't reach them. The
    // ribbon and the stars are left showing.
    for (engine::ui::Button* button :
         {layout.screen->GetExtraRewardBtn.get(), layout.screen->SkipExtraRewardBtn.get(),
          layout.screen->ClaimRewardBtn.get()})
        if (button) button->gameObject()->SetActive(false);
}

}  // namespace

void ResultBuilder::Build(const ResultPanelsData& data, GameSceneParts& parts) {
    // The screens share the drawing screen's canvas.
    engine::Transform* canvas = parts.drawing.screen->transform().Parent();
    // A reference, so the layout assigned below is kept in `parts` after Build returns.
    ResultScreenLayout& layout = parts.result.layout;
    layout = BuildResultScreen(canvas);
    HideStaticRewards(layout);
    engine::Transform* win = &layout.screen->WinPanel()->transform();
    // The chain shows its panels in this order: the claim pays what the panels before it banked.
    AddMultiplierPanel(win, data.multiplier, parts.templates);
    AddSkinPanel(win, *parts.rewards.data, data.skinFillSeconds);
    ChestPanelLayout::Add(win, data.chests, *parts.rewards.data);
    AddClaimPanel(win, *parts.rewards.data);
    // Goes on last, when the chain's panels already hang under the win panel.
    win->gameObject()->AddComponent<CompositePanel>();
}

}  // namespace Velkor
