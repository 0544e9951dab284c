/*
 * Builds the mission screen's objects under the drawing screen and gathers the parts that change
 * at run time into a MissionScreenView. BuildMissionScreen makes the open button first, then a
 * full-screen overlay with the panel, its header, the rows and the notes. The button hangs from
 * the drawing content and not from the overlay, so hiding the overlay leaves it in place. The
 * rows' descriptions, counts and amounts start empty, and the view also carries a picture and a
 * colour per mission type for whoever fills them in.
 */
#include "game/scene/MissionScreenLayout.h"

#include "engine/core/GameObject.h"
#include "game/scene/MissionPictures.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

constexpr float kRowHeight = 250.0f;
constexpr float kRowGap = 26.0f;
constexpr float kRowsTop = 300.0f;    // from the panel's top edge to the first row
constexpr float kPanelFoot = 150.0f;  // below the last row: the renewal line
constexpr int kPictureSize = 132;

// In the row of round buttons at the top right, left of the shop's: the top left is the coin
// balance's, which slides in there.
void BuildOpenButton(MissionScreenView& view, engine::Transform* content) {
    engine::ui::Button* open =
        RoundButton("Missions", content, kTopRight, kTopRight, {-450, -36}, 116, P::kOrange,
                    P::kOrangeEdge, MissionPictures::Checklist(96));
    view.openButton = open;
    // Centred near the button's top right corner, so the 54-unit badge sticks out 19 units to the
    // right and 17 above.
    RectTransform* badge = Place("Ready", T(open->GetComponent<RectTransform>()), kTopRight,
                                 kCentre, {-8, -10}, {54, 54});
    AddImage(badge, SpriteFactory::Circle(54), P::kRed);
    view.readyCount = Label(T(badge), "0", 32, P::kWhite, true);
    view.readyBadge = badge->gameObject();
    // Hidden at first, since the count starts at 0; readyBadge is the handle that shows it.
    badge->gameObject()->SetActive(false);
}

// Rows hang from the panel's top edge, 250 + 26 = 276 units apart: row 0 starts at y = -300, row 1
// at -576, row 2 at -852. The columns inside are placed by hand and depend on each other: the
// badge ends at x = 212, the text and the bar start at 236, and the reward box starts at 900 - 24
// - 196 = 680. Widen one and the others have to move.
MissionRowView BuildRow(engine::Transform* panel, int index) {
    MissionRowView row;
    const float y = -kRowsTop - static_cast<float>(index) * (kRowHeight + kRowGap);
    RectTransform* root = Place("Mission", panel, kTop, kTop, {0, y}, {900, kRowHeight});
    row.back = AddImage(root, SpriteFactory::RoundedRect(40), P::kPanelTint);
    row.root = root->gameObject();

    RectTransform* badge = Place("Badge", T(root), kLeft, kLeft, {26, 0}, {186, 186});
    row.badge = AddImage(badge, SpriteFactory::Circle(186), P::kBlue);
    RectTransform* ring = Fill("Ring", T(badge));
    AddImage(ring, SpriteFactory::Ring(186, 10), glm::vec4(1, 1, 1, 0.6f));
    RectTransform* picture = Place("Picture", T(badge), kCentre, kCentre, {0, 0},
                                   glm::vec2(static_cast<float>(kPictureSize)));
    // The PopBalls picture is only a starting value; typePictures in the view holds the one for
    // each type.
    row.picture = AddImage(
        picture, MissionPictures::OfType(EDailtyMissionType::PopBalls, kPictureSize), P::kWhite);
    row.picture->SetPreserveAspect(true);

    // Two lines fit above the bar.
    RectTransform* text = Place("Description", T(root), kTopLeft, kTopLeft, {236, -18}, {436, 116});
    row.description = AddText(text, "", 40, P::kInk, Anchor::MiddleLeft, true);
    row.progressBar = BarSlider("Progress", T(root), kBottomLeft, kBottomLeft, {236, 40}, {420, 64},
                                P::kGreen, 0.0f);
    // The slider only displays progress; left interactable, it could be dragged by the player.
    row.progressBar->SetInteractable(false);
    // Parented to the bar, so switching the bar's object off for the claim button hides the count
    // with it.
    row.progressText = Label(T(row.progressBar->GetComponent<RectTransform>()), "", 36, P::kWhite,
                             true, Anchor::MiddleCenter, P::kInk);

    RectTransform* reward = Place("Reward", T(root), kRight, kRight, {-24, 0}, {196, 196});
    AddImage(reward, SpriteFactory::RoundedRect(36), P::kWhite);
    RectTransform* rewardPicture = Place("Picture", T(reward), kTop, kTop, {0, -14}, {110, 110});
    row.rewardPicture =
        AddImage(rewardPicture, SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 110), P::kWhite);
    row.rewardPicture->SetPreserveAspect(true);
    // The box is 196 high: the picture takes 14 + 110 from the top and the amount 8 + 60 from the
    // bottom, which leaves 4 units between them.
    RectTransform* amount = Place("Amount", T(reward), kBottom, kBottom, {0, 8}, {190, 60});
    row.rewardText = AddText(amount, "", 42, P::kInk, Anchor::MiddleCenter, true);
    row.reward = reward->gameObject();

    // In the progress bar's place once the mission is done, beside the reward it pays.
    row.claimButton = ChunkyButton("Claim", T(root), kBottomLeft, kBottomLeft, {236, 34}, {420, 96},
                                   P::kGreen, P::kGreenEdge, "CLAIM", 50, Icons::Check(80));
    row.claim = row.claimButton->gameObject();
    // The claim button shares its place with the progress bar, so a row starts with the bar
    // showing and the button off.
    row.claim->SetActive(false);
    return row;
}

void BuildHeader(MissionScreenView& view, engine::Transform* panel) {
    // Pivoted at its centre, the ribbon straddles the panel's top edge: 55 units above it and 75
    // below.
    RectTransform* ribbon = Place("Title", panel, kTop, kCentre, {0, -10}, {640, 130});
    AddImage(ribbon, SpriteFactory::RoundedRect(50), P::kBlue);
    Label(T(ribbon), "DAILY MISSIONS", 60, P::kWhite, true, Anchor::MiddleCenter, P::kBlueEdge);
    RectTransform* pill = nullptr;
    // CoinCounter returns the text and hands back the pill around it through the last argument;
    // the view keeps both.
    view.balanceText = CoinCounter(panel, kTopLeft, kTopLeft, {40, -110}, "0", &pill);
    view.balanceIcon = T(pill);
    view.closeButton = RoundButton("Close", panel, kTopRight, kCentre, {-20, -20}, 110, P::kRed,
                                   P::kRedEdge, Icons::Cross(80));
}

}  // namespace

MissionScreenView BuildMissionScreen(engine::Transform* drawingContent, int rows) {
    MissionScreenView view;
    BuildOpenButton(view, drawingContent);

    // Last under the drawing screen, so it covers the budget, the surface and the menu; the dim
    // backing takes every press that misses the panel.
    RectTransform* overlay = Fill("MissionsOverlay", drawingContent);
    AddImage(overlay, SpriteFactory::White(), P::kDim, true);
    view.panel = overlay->gameObject();
    // The last row needs no gap after it, so one is taken off. Three rows give 300 + 3 * 276 - 26
    // + 150 = 1252 units, five give 1804.
    const float height =
        kRowsTop + static_cast<float>(rows) * (kRowHeight + kRowGap) - kRowGap + kPanelFoot;
    RectTransform* panel = Panel("MissionsPanel", T(overlay), kCentre, kCentre, {0, -20},
                                 {980, height}, P::kPanel, 56);
    BuildHeader(view, T(panel));
    for (int i = 0; i < rows; ++i) view.rows.push_back(BuildRow(T(panel), i));

    // Centred over the same area as the rows and added after them. It is not switched off here, so
    // whoever uses the view decides through emptyNote when it shows.
    RectTransform* empty = Place("Empty", T(panel), kCentre, kCentre, {0, 0}, {860, 200});
    Label(T(empty), "All done! New missions soon.", 50, P::kInk, true);
    view.emptyNote = empty->gameObject();
    RectTransform* renewal = Place("Renewal", T(panel), kBottom, kBottom, {0, 40}, {860, 70});
    view.renewalText = AddText(renewal, "", 40, P::kInk, Anchor::MiddleCenter, false);

    // Indexed by the enum's integer value, so reordering EDailtyMissionType changes which colour a
    // type gets, and a fifth type needs a colour here and a higher loop bound.
    const glm::vec4 colors[] = {P::kBlue, P::kGreen, P::kOrange, P::kPurple};
    for (int type = 0; type < 4; ++type) {
        view.typePictures[static_cast<size_t>(type)] =
            MissionPictures::OfType(static_cast<EDailtyMissionType>(type), kPictureSize);
        view.typeColors[static_cast<size_t>(type)] = colors[type];
    }
    // The same tint the rows are built with, so a row coloured with doneColor can be put back to
    // its first look.
    view.rowColor = P::kPanelTint;
    view.doneColor = {0.84f, 0.96f, 0.8f, 1.0f};
    overlay->gameObject()->SetActive(false);
    return view;
}

}  // namespace Velkor::Screens
