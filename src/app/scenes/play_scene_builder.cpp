// The four play scenes. Each holds, in this order: the camera; the board with its tile template,
// markers and path line; the mode's game manager; the root object named like the scene with its
// GameScene; and the canvas: top bar (level, score, countdown bar, extra-time count), bottom bar
// (hint, shuffle, theme, pause, home), the level-complete panel, the mode's extras (the Time
// mode's hint offer; Survival's buy tray and three buy dialogs), the pop-up stack HUD1 with its
// four pop-ups, and the back key's pause dialog on top (the reshuffle notice lies between the
// bars and the level-complete panel). BuildPlayScene calls one builder per
// panel in that order; the rules the controls follow live in the classes they call. The daily
// challenge's screen is the Challenge screen with the day in the level's place, its result pop-up
// in place of the level-complete panel, and no New game control (its one attempt is under way).

#include <string>

#include "play/board_dressing.hpp"
#include "app/scenes/scenes.hpp"
#include "app/scenes/ui_kit.hpp"
#include "dialogs/dialog_builder.hpp"
#include "dialogs/super_image.hpp"
#include "dialogs/toast.hpp"
#include "framework/event_type.hpp"
#include "framework/event_view.hpp"
#include "game/challenge_mode_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/game_manager.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/survival_mode_manager.hpp"
#include "game/time_mode_manager.hpp"
#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/resources.hpp"
#include "host/tween.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/text.hpp"
#include "menu/scene_loads.hpp"
#include "monetisation/ads/banner_clearance.hpp"
#include "play/animation.hpp"
#include "play/change_theme_popup.hpp"
#include "play/daily_result_popup.hpp"
#include "play/game_scene.hpp"
#include "play/hud1.hpp"
#include "play/item_info.hpp"
#include "play/level_complete_panel.hpp"
#include "play/loop_scale_tween_anim.hpp"
#include "play/lose_popup.hpp"
#include "play/board_cursor.hpp"
#include "play/map_ui.hpp"
#include "play/named_theme_item.hpp"
#include "play/pause_cover.hpp"
#include "play/pause_dialog.hpp"
#include "play/round_complete_panel.hpp"
#include "play/pause_popup.hpp"
#include "play/scale_tween_anim.hpp"
#include "play/summaries.hpp"
#include "play/survival_mode_scene.hpp"
#include "play/theme_resource.hpp"
#include "play/tile_feedback.hpp"
#include "play/top_bar_texts.hpp"
#include "play/yes_no_popup.hpp"

namespace app_scenes {
namespace {

using namespace ui_kit;
constexpr host::Vec2 kCentre{0.5f, 0.5f};
constexpr host::Vec2 kTop{0.5f, 1.0f};
constexpr host::Vec2 kBottom{0.5f, 0.0f};

template <class T>
host::Handle<T> H(T* p) {
    return host::Handle<T>(p);
}

// A pop-up of HUD1: the stack's frame `Frame`, growing in each time it is shown.
template <class Frame>
Frame* HudPopup(HUD1* hud, const std::string& name, host::Vec2 size, const std::string& title,
                host::GameObject** panelOut) {
    Frame* frame = dialogs::BuildFrame<Frame>(dialogs::DialogLayer::OnStack(hud), name, size, title,
                                              dialogs::DialogLook::PopUp, panelOut);
    auto* grow = frame->gameObject()->template AddComponent<ScaleTweenAnim>();
    grow->AnimTime = 0.35f;
    grow->tweenType = host::Ease::easeOutBack;
    return frame;
}

// A dialog of the play screen's own, on its canvas and on no stack.
dialogs::Dialog CanvasDialog(host::GameObject* canvas, const std::string& name, host::Vec2 size,
                             const std::string& title) {
    return dialogs::BuildDialog(dialogs::DialogLayer::OnCanvas(canvas), name, size, title, dialogs::DialogLook::Screen);
}

host::Template TileTemplate() {
    return host::Template([](host::GameObject* parent) {
        auto* tile = host::GameObject::Create("Tile", parent);
        tile->AddComponent<host::SpriteRenderer>()->SetSortingOrder(1);
        tile->AddComponent<ItemInfo>();
        auto* back = host::GameObject::Create("Back", tile);
        auto* body = back->AddComponent<host::SpriteRenderer>();
        body->SetSprite(host::Resources::LoadSprite("tiles/back"));
        body->SetSortingOrder(0);
        return tile;
    });
}

GameManager* AddManager(host::GameObject* object, GameMode mode) {
    switch (mode) {
        case GameMode::Leisure: return object->AddComponent<LeisureModeManager>();
        case GameMode::Time: {
            auto* time = object->AddComponent<TimeModeManager>();
            // The Time mode runs no clock; its Hard board keeps the Normal board's length.
            time->matchTime = 135.0f;
            return time;
        }
        case GameMode::Challenge: return object->AddComponent<ChallengeModeManager>();
        case GameMode::Survival: return object->AddComponent<SurvivalModeManager>();
    }
    return object->AddComponent<GameManager>();
}

GameScene* AddScene(host::GameObject* object, GameMode mode) {
    switch (mode) {
        case GameMode::Leisure: return object->AddComponent<LeisureModeScene>();
        case GameMode::Time: return object->AddComponent<TimeModeScene>();
        case GameMode::Challenge: return object->AddComponent<ChallengeModeScene>();
        case GameMode::Survival: return object->AddComponent<SurvivalModeScene>();
    }
    return object->AddComponent<GameScene>();
}

// A counter label on the event bus.
void CounterLabel(host::GameObject* parent, const std::string& name, Drosk::EventType type, host::Vec2 anchor,
                  host::Vec2 offset) {
    host::Image* badge = Panel(parent, name + "Badge", anchor, offset, {46, 46}, colors::kDanger, false);
    // The round body's white art takes the badge colour.
    badge->SetSprite(host::Resources::LoadSprite("ui/button_round"));
    host::Text* text = Label(badge->gameObject(), name, "0", 26, kCentre, {0, 0}, {46, 46}, colors::kLight,
                             host::TextAnchor::MiddleCenter, true);
    auto* view = text->gameObject()->AddComponent<Kelvra::Events::EventView>();
    view->eventType = type;
    view->text = H(text);
}

// The control looks disabled while `canAct` is false; it still takes presses, to say why.
void LooksDisabledUnless(host::Button* button, std::function<bool()> canAct) {
    button->gameObject()->AddComponent<dialogs::DisabledLook>()->canAct = std::move(canAct);
}

// The buy tray of the Survival screen slides in from the left and back out.
void AddSlideClips(host::GameObject* tray, float shownX, float hiddenX) {
    auto* animation = tray->AddComponent<Animation>();
    animation->AddClip(SurvivalModeScene::kOpenClip, [shownX](host::GameObject* target) {
        host::Vec3 to = target->transform().localPosition();
        to.x = shownX;
        return host::Tween::MoveLocal(target, to, 0.3f).SetEase(host::Ease::easeOutCubic);
    });
    animation->AddClip(SurvivalModeScene::kCloseClip, [hiddenX](host::GameObject* target) {
        host::Vec3 to = target->transform().localPosition();
        to.x = hiddenX;
        return host::Tween::MoveLocal(target, to, 0.3f).SetEase(host::Ease::easeInCubic);
    });
}

void BuildSurvivalExtras(host::GameObject* canvas, SurvivalModeScene* scene) {
    // The tray slides into the top bar's bottom strip, left of the Buy button: below the countdown
    // bar and above the board, so it covers only the extra-time count (which Survival does not
    // use) and no cell that takes taps, on either board.
    constexpr float kShownX = -115.0f, kHiddenX = -700.0f;
    constexpr float kStripY = -MapUI::kTopBarHeight / 2 - 48.0f;  // the top bar's strip under its bar
    host::Image* tray = Panel(canvas, "BuyDialog", kTop, {kHiddenX, kStripY}, {470, 46}, colors::kBar);
    AddSlideClips(tray->gameObject(), kShownX, kHiddenX);
    MakeButton(
        canvas, "BuyButton", "Buy", kTop, {235, kStripY}, {190, 44},
        [scene, trayObject = tray->gameObject()] { scene->OnClickBuyDialog(trayObject); }, colors::kAccent, 30);

    struct Offer {
        const char* dialog;
        const char* opener;
        const char* title;
        const char* tab;
        int amounts[2];
        const char* captions[2];
        host::Handle<host::GameObject> SurvivalModeScene::*field;
        void (SurvivalModeScene::*buy)(int);
        SurvivalModeScene::Item item;
    };
    const Offer offers[] = {
        {"BuyHintDialog",
         "BuyHintButton",
         "Buy hints",
         "Hints",
         {1, 5},
         {"1 hint: 1500", "5 hints: 1500 (score 5000)"},
         &SurvivalModeScene::buyHintDialog,
         &SurvivalModeScene::OnClickBuyHint,
         SurvivalModeScene::Item::Hint},
        {"BuyTimeDialog",
         "BuyTimeButton",
         "Buy time",
         "Time",
         {30, 5},
         {"30 s: 3500", "5 s: 3500 (score 5000)"},
         &SurvivalModeScene::buyTimeDialog,
         &SurvivalModeScene::OnClickBuyTime,
         SurvivalModeScene::Item::Time},
        {"BuyShuffleDialog",
         "BuyShuffleButton",
         "Buy shuffles",
         "Shuffles",
         {1, 3},
         {"1 shuffle: 2500", "3 shuffles: 6000"},
         &SurvivalModeScene::buyShuffleDialog,
         &SurvivalModeScene::OnClickBuyShuffle,
         SurvivalModeScene::Item::Shuffle},
    };
    float x = -150.0f;
    for (const Offer& offer : offers) {
        const dialogs::Dialog built = CanvasDialog(canvas, offer.dialog, {600, 460}, offer.title);
        host::GameObject* panel = built.panel;
        host::GameObject* dialog = built.root;
        scene->*offer.field = H(dialog);
        const std::string base =
            std::string(offer.dialog).substr(0, std::string(offer.dialog).size() - 6);  // "BuyHint"
        float y = 60.0f;
        for (int i = 0; i < 2; ++i) {
            const int amount = offer.amounts[i];
            host::Button* buy = MakeButton(
                panel, base + std::to_string(amount) + "Button", offer.captions[i], kCentre, {0, y}, {520, 90},
                [scene, buy = offer.buy, amount] { (scene->*buy)(amount); }, colors::kButton, 28);
            LooksDisabledUnless(buy, [scene, item = offer.item, amount] { return scene->CanBuy(item, amount); });
            y -= 110.0f;
        }
        MakeButton(
            panel, base + "CloseButton", "Close", kCentre, {0, -170}, {240, 76},
            [scene, dialog] { scene->OnDialogClose(dialog); }, colors::kDanger);
        MakeButton(
            tray->gameObject(), offer.opener, offer.tab, kCentre, {x, 0}, {144, 40},
            [scene, dialog] { scene->OnShowDialog(dialog); }, colors::kAccent, 24);
        x += 150.0f;
    }
}

// The theme pop-up: its title above the list, its close control below.
constexpr float ThemeListTitleSpace = 110.0f;
constexpr float ThemeListCloseSpace = 120.0f;

// The theme pop-up's list: a scrolling column of NamedThemeItem rows.
void BuildThemeList(host::GameObject* popup, ChangeThemePopup* themes, float height) {
    auto* viewport = host::GameObject::Create("ThemeList", popup);
    Place(viewport, kCentre, {0, -ThemeListTitleSpace / 2 + ThemeListCloseSpace / 2}, {560, height});
    viewport->AddComponent<host::Image>()->SetColor(host::Color::FromBytes(225, 220, 205));
    viewport->AddComponent<host::RectMask>();
    auto* content = host::GameObject::Create("ThemeListContent", viewport);
    auto* contentRect = content->AddComponent<host::RectTransform>();
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    const ThemeResource* list = ThemeResource::Instance();
    contentRect->SetSizeDelta({0.0f, static_cast<float>(list ? list->ThemeCount() : 0) * NamedThemeItem::kRowHeight});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* scroll = viewport->AddComponent<host::ScrollRect>();
    scroll->SetContent(contentRect);

    auto* view = viewport->AddComponent<ThemesView>();
    view->parent = H(content);
    view->itemTemplate = host::Template([themes](host::GameObject* parent) {
        auto* row = host::GameObject::Create("ThemeItem", parent);
        Place(row, kTop, {0, -NamedThemeItem::kRowHeight / 2}, {540, NamedThemeItem::kRowHeight - 10});
        auto* background = row->AddComponent<host::Image>();
        background->SetColor(colors::kLight);
        auto* item = row->AddComponent<NamedThemeItem>();
        item->background = H(background);
        item->list = H(themes);
        host::Image* avatar = Panel(row, "Avatar", kCentre, {-210, 0}, {80, 80}, host::Color::White(), false);
        item->avatar = H(avatar);
        item->title = H(Label(row, "ThemeTitle", "", 32, kCentre, {-30, 0}, {240, 60}, colors::kText,
                              host::TextAnchor::MiddleLeft, true));
        host::Image* lock = Panel(row, "LockIcon", kCentre, {100, 0}, {44, 44}, host::Color::White(), false);
        lock->SetSprite(host::Resources::LoadSprite("ui/lock"));
        item->lockIcon = H(lock->gameObject());
        host::Button* use = MakeButton(
            row, "ThemeSelectButton", "Use", kCentre, {195, 0}, {130, 70}, [item] { item->UseAndClose(); },
            colors::kButton, 28);
        item->selectCaption = H(CaptionOf(use->gameObject()));
        host::Button* unlock = MakeButton(
            row, "ThemeUnlockButton", "Unlock", kCentre, {195, 0}, {130, 70}, [item] { item->UnlockByVideo(); },
            colors::kAccent, 26);
        item->selectButton = H(use->gameObject());
        item->unlockButton = H(unlock->gameObject());
        row->SetActive(false);
        return row;
    });
}

// The board: the view with its tile template, the selection and hint markers, the path line,
// the keyboard cursor with its marker, and its dressing (frame and fit to the camera).
MapUI* BuildBoard(host::Camera* camera) {
    auto* board = host::GameObject::Create("Board");
    auto* view = board->AddComponent<MapUI>();
    view->tileTemplate = TileTemplate();
    auto marker = [board](const char* name, const char* sprite, int order) {
        auto* object = host::GameObject::Create(name, board);
        auto* display = object->AddComponent<host::SpriteRenderer>();
        display->SetSprite(host::Resources::LoadSprite(sprite));
        display->SetSortingOrder(order);
        object->SetActive(false);
        return H(object);
    };
    view->imageTarget = marker("ImageTarget", "tiles/select", 2);
    host::Handle<host::GameObject> cursorMarker = marker("CursorMarker", "tiles/cursor", 4);
    view->firstTarget = marker("FirstTarget", "tiles/hint", 3);
    view->secondTarget = marker("SecondTarget", "tiles/hint", 3);
    auto* lineObject = host::GameObject::Create("Line", board);
    auto* line = lineObject->AddComponent<host::LineRenderer>();
    line->SetColor(host::Color::FromBytes(255, 210, 60));
    line->SetSortingLayerName("Foreground");
    lineObject->SetActive(false);
    view->line = H(line);
    view->colorPress = host::Color::FromBytes(255, 214, 120);
    auto* cursor = board->AddComponent<BoardCursor>();
    cursor->board = H(view);
    cursor->marker = cursorMarker;
    view->keyboardCursor = H(cursor);
    auto* dressing = board->AddComponent<BoardDressing>();
    dressing->board = H(view);
    dressing->camera = H(camera);
    return view;
}

// The mode's game manager on its own object, driving `view`.
GameManager* BuildManager(GameMode mode, MapUI* view) {
    GameManager* manager = AddManager(host::GameObject::Create("GameManager"), mode);
    manager->mapUI = view;
    return manager;
}

// The scene's root object, named like the scene, with the mode's GameScene (the daily challenge's own).
GameScene* BuildSceneRoot(GameMode mode, GameManager* manager, bool daily) {
    GameScene* scene =
        daily ? host::GameObject::Create(scene_loads::kDailyChallengeScene)->AddComponent<DailyChallengeScene>()
              : AddScene(host::GameObject::Create(scene_loads::SceneOfMode(mode)), mode);
    scene->gameManager = H(manager);
    return scene;
}

// Top bar: the level, the score and (Challenge, Survival) the clock, each under its caption;
// below them the bar: the clock, the Leisure mode's progress to its next free shuffle, or the
// Time mode's pairs cleared on this level. Survival's buy tray slides into the strip under the
// bar, which holds no label. No mode spends extra-time items, so none is counted here. The bar
// is compact (MapUI::kTopBarHeight): the board takes the height between the bars.
TopBarTexts* BuildTopBar(host::GameObject* canvas, GameMode mode, bool daily) {
    const float height = MapUI::kTopBarHeight;
    host::Image* top = Panel(canvas, "TopBar", kTop, {0, -height / 2}, {720, height}, colors::kBar, false);
    Skin(top, "ui/hud_bar");
    host::GameObject* bar0 = top->gameObject();
    auto* texts = bar0->AddComponent<TopBarTexts>();
    const host::Color caption = host::Color::FromBytes(170, 185, 210);
    constexpr float kCaptionY = 56.0f, kValueY = 24.0f, kBarY = -14.0f, kStripY = -48.0f;
    Label(bar0, "LevelCaption", daily ? "DAILY" : "LEVEL", 20, kCentre, {-230, kCaptionY}, {230, 26}, caption,
          host::TextAnchor::MiddleLeft, true);
    texts->LevelText = H(Label(bar0, "LevelText", TopBarTexts::LevelCaption(1), 32, kCentre, {-230, kValueY}, {230, 44},
                               colors::kLight, host::TextAnchor::MiddleLeft, true));
    Label(bar0, "ScoreCaption", "SCORE", 20, kCentre, {10, kCaptionY}, {200, 26}, caption,
          host::TextAnchor::MiddleCenter, true);
    texts->ScoreText = H(Label(bar0, "ScoreText", "0", 40, kCentre, {10, kValueY - 2}, {220, 48}, colors::kAccent,
                               host::TextAnchor::MiddleCenter, true));
    const bool clock = mode == GameMode::Challenge || mode == GameMode::Survival;
    if (clock) {
        Label(bar0, "CountdownCaption", "TIME", 20, kCentre, {250, kCaptionY}, {180, 26}, caption,
              host::TextAnchor::MiddleRight, true);
        texts->countdownText = H(Label(bar0, "CountdownText", "00:00", 36, kCentre, {250, kValueY}, {180, 48},
                                       colors::kLight, host::TextAnchor::MiddleRight, true));
    }
    Skin(Panel(bar0, "CountdownBarBack", kCentre, {0, kBarY}, {640, 22}, host::Color::FromBytes(60, 70, 90), false),
         "ui/bar_back");
    host::Image* bar = Panel(bar0, "CountdownBar", kCentre, {0, kBarY}, {640, 22}, colors::kAccent, false);
    Skin(bar, "ui/bar_fill");
    bar->SetFillMethod(host::FillMethod::Horizontal);
    texts->countDownBar = H(bar);
    if (mode == GameMode::Time) {
        texts->pairsProgress = true;
        bar->SetFillAmount(0.0f);
        Label(bar0, "BarCaption", "Pairs cleared", 22, kCentre, {-170, kStripY}, {300, 30}, caption,
              host::TextAnchor::MiddleLeft);
        texts->progressText = H(Label(bar0, "ProgressText", "0 / 0", 22, kCentre, {170, kStripY}, {300, 30},
                                      colors::kLight, host::TextAnchor::MiddleRight, true));
    } else if (mode == GameMode::Leisure) {
        bar->SetFillAmount(0.0f);  // until the first pair
        Label(bar0, "BarCaption", "Next free shuffle", 22, kCentre, {-170, kStripY}, {300, 30}, caption,
              host::TextAnchor::MiddleLeft);
    }
    return texts;
}

// A round control of the bottom bar: its icon inside the circle, its caption under it (the
// caption is the button's "Label", moved below the body so every word fits).
host::Button* BarButton(host::GameObject* bar, const std::string& name, const std::string& caption, const char* icon,
                        float x, float y, std::function<void()> onClick, host::Color color) {
    constexpr float kBody = 96.0f;
    host::Button* button =
        MakeButton(bar, name, caption, kCentre, {x, y}, {kBody, kBody}, std::move(onClick), color, 22);
    host::Image* picture = Panel(button->gameObject(), "Icon", kCentre, {0, 0}, {58, 58}, host::Color::White(), false);
    picture->SetSprite(host::Resources::LoadSprite(std::string("ui/icon/") + icon));
    picture->SetColor(host::Color::White());
    picture->SetPreserveAspect(true);
    if (host::Text* label = CaptionOf(button->gameObject())) Place(label->gameObject(), kBottom, {0, -20}, {136, 30});
    return button;
}

// Bottom bar: the play controls and the hint and shuffle counts. The theme and pause controls
// open their pop-ups on the screen's stack (built later, above the bars).
void BuildBottomBar(host::GameObject* canvas, MapUI* view, GameScene* scene) {
    const float height = MapUI::kBottomBarHeight;
    host::Image* bottom = Panel(canvas, "BottomBar", kBottom, {0, height / 2}, {720, height}, colors::kBar, false);
    Skin(bottom, "ui/hud_bar");
    // The lowest edge of the controls is their captions', 10 units above the screen's bottom
    // (the bodies' centres 89 units up, 96 high, the captions 20 under them, 30 high).
    bottom->gameObject()->AddComponent<BannerClearance>()->controlsBottom = 10.0f;
    const float y = 14.0f;
    host::GameObject* bar = bottom->gameObject();
    host::Button* hint = BarButton(
        bar, "HintButton", "Hint", "hint", -280, y, [view] { view->SearchPair(); }, colors::kButton);
    CounterLabel(hint->gameObject(), "HintCount", Drosk::EventType::SEARCH_CHANGE, {1, 1}, {-4, -4});
    LooksDisabledUnless(hint, [view] { return view->CanSearch(); });
    host::Button* shuffle = BarButton(
        bar, "ShuffleButton", "Shuffle", "shuffle", -140, y, [view] { view->Shuffe(); }, colors::kButton);
    CounterLabel(shuffle->gameObject(), "ShuffleCount", Drosk::EventType::SHUFFE_CHANGE, {1, 1}, {-4, -4});
    LooksDisabledUnless(shuffle, [view] { return view->CanShuffle(); });
    BarButton(
        bar, "ThemeButton", "Theme", "theme", 0, y,
        [] {
            if (HUD1* hud = HUD1::Instance()) hud->ShowChangeTheme();
        },
        colors::kButton);
    BarButton(
        bar, "PauseButton", "Pause", "pause", 140, y,
        [] {
            if (HUD1* hud = HUD1::Instance()) hud->ShowPausePopup(false);
        },
        colors::kButton);
    BarButton(
        bar, "HomeButton", "Home", "home", 280, y, [scene] { scene->OnHomeClick(); }, colors::kDanger);
}

// The banner of the automatic reshuffle and of a new level's slide direction, over the middle of
// the board; it takes no presses.
void BuildReshuffleNotice(host::GameObject* canvas, TileFeedback* view) {
    // In the strip under the top bar (the board's empty ring on the Hard board), so it covers no
    // tile while a new level's tiles deal in.
    host::Image* notice =
        Panel(canvas, "ReshuffleNotice", kTop, {0, -(MapUI::kTopBarHeight + 36)}, {620, 60}, colors::kBar, false);
    view->notice = H(notice->gameObject());
    host::Text* text = Label(notice->gameObject(), "ReshuffleNoticeText", TileFeedback::kReshuffleNotice, 32, kCentre,
                             {0, 0}, {600, 56}, colors::kLight, host::TextAnchor::MiddleCenter, true);
    text->SetWrap(false);
    text->SetShrinkToFit(true);
    view->noticeText = H(text);
    notice->gameObject()->SetActive(false);
}

// The floating "+N" of a removal, in a layer over the board that takes no presses.
void BuildScorePopup(host::GameObject* canvas, TileFeedback* view) {
    auto* popupLayer = host::GameObject::Create("ScorePopupLayer", canvas);
    Fill(popupLayer);
    view->scorePopup = H(Label(popupLayer, "ScorePopup", "", 52, kCentre, {0, 0}, {240, 72}, colors::kAccent,
                               host::TextAnchor::MiddleCenter, true));
    view->scorePopup->gameObject()->SetActive(false);
}

// The level-complete panel (every mode) and its Next control: the Time mode's manager drives the
// panel itself; the other modes have a LevelCompletePanel on the scene root.
void BuildLevelComplete(host::GameObject* canvas, GameScene* scene, GameManager* manager, MapUI* view) {
    const dialogs::Dialog built = CanvasDialog(canvas, "LevelCompletePanel", {560, 600}, "Level complete!");
    host::GameObject* lcPanel = built.panel;
    host::GameObject* levelComplete = built.root;
    scene->LcPanel = H(levelComplete);
    // What the level brought, read each time the panel shows.
    auto* summary = levelComplete->AddComponent<LevelSummary>();
    summary->board = H(view);
    summary->levelText = H(Label(lcPanel, "LevelSummaryText", "", 32, kCentre, {0, 180}, {500, 44}, colors::kText,
                                 host::TextAnchor::MiddleCenter, true));
    summary->gainedText = H(Label(lcPanel, "LevelScoreText", "", 40, kCentre, {0, 128}, {500, 52},
                                  host::Color::FromBytes(200, 120, 0), host::TextAnchor::MiddleCenter, true));
    summary->bestText = H(Label(lcPanel, "LevelBestText", "", 28, kCentre, {0, 80}, {500, 40}, colors::kText));
    summary->nextText = H(Label(lcPanel, "LevelNextText", "", 28, kCentre, {0, 36}, {500, 40}, colors::kText));
    std::function<void()> next;
    if (auto* time = dynamic_cast<TimeModeManager*>(manager)) {
        time->levelCompletepanel = H(levelComplete);
        next = [time] { time->ClickOnNext(); };
    } else {
        auto* panel = scene->gameObject()->AddComponent<LevelCompletePanel>();
        panel->gameManager = H(manager);
        panel->panel = H(levelComplete);
        next = [panel] { panel->ClickOnNext(); };
    }
    // After the round's last level, Next first shows the round-complete panel, whose own Next
    // then goes on as this one did.
    auto nextOrRoundEnd = [next, manager, levelComplete] {
        HUD1* hud = HUD1::Instance();
        if (hud && manager->CurrentState() == GameState::EndLevel && manager->level >= GameManager::kLevelCount) {
            levelComplete->SetActive(false);
            hud->ShowRoundComplete(next);
            return;
        }
        next();
    };
    host::Button* nextButton =
        MakeButton(lcPanel, "NextButton", "Next", kCentre, {0, -60}, {320, 96}, nextOrRoundEnd, colors::kButton, 36);
    auto* pulse = nextButton->gameObject()->AddComponent<LoopScaleTweenAnim>();
    pulse->_xx = pulse->_yy = 1.06f;
    MakeButton(
        lcPanel, "LevelCompleteHomeButton", "Home", kCentre, {0, -180}, {240, 80}, [scene] { scene->OnExitClick(); },
        colors::kDanger, 30);
}

// The Time mode's notice when the hint items have run out.
void BuildHintOffer(host::GameObject* canvas, TimeModeManager* time) {
    const dialogs::Dialog built = CanvasDialog(canvas, "SearchPopups", {520, 320}, "No hints left");
    host::GameObject* offerPanel = built.panel;
    host::GameObject* offer = built.root;
    Label(offerPanel, "SearchPopupsText", "A free hint comes with every new level.", 26, kCentre, {0, 10}, {460, 80},
          colors::kText);
    MakeButton(
        offerPanel, "SearchPopupsCloseButton", "OK", kCentre, {0, -95}, {220, 76}, [time] { time->ClickOnExit(); },
        colors::kButton, 30);
    time->SearchPopups = H(offer);
}

// The mode's extras: the Time mode's hint offer, Survival's buy tray and dialogs.
void BuildModeExtras(host::GameObject* canvas, GameScene* scene, GameManager* manager) {
    if (auto* time = dynamic_cast<TimeModeManager*>(manager)) BuildHintOffer(canvas, time);
    if (auto* survival = dynamic_cast<SurvivalModeScene*>(scene)) BuildSurvivalExtras(canvas, survival);
}

// The controls of a pause, the same panel for both pauses (the pop-up and the back key's dialog).
struct PauseControlNames {
    const char* resume;
    const char* restart;
    const char* home;
    const char* close;
};

// The pause panel's height: lower on the daily challenge's screen, which offers no New game.
float PauseHeight(bool daily) { return daily ? 440.0f : 540.0f; }

// Without a `restart` name (the daily challenge) the two other controls share the space.
void BuildPauseControls(host::GameObject* panel, IPauseControls* pause, GameScene* scene,
                        const PauseControlNames& names) {
    const bool restart = names.restart != nullptr;
    MakeButton(panel, names.resume, "Continue", kCentre, {0, restart ? 90.0f : 40.0f}, {360, 96},
               [pause] { pause->Continue(); });
    if (restart)
        MakeButton(
            panel, names.restart, "New game", kCentre, {0, -20}, {360, 96}, [pause] { pause->OnRestartClick(); },
            colors::kAccent);
    MakeButton(
        panel, names.home, "Home", kCentre, {0, restart ? -130.0f : -80.0f}, {360, 96},
        [scene] { scene->OnHomeClick(); }, colors::kDanger);
    dialogs::CloseControl(
        panel, names.close, [pause] { pause->OnCloseButtonClicked(); }, dialogs::DialogLook::PopUp);
}

void BuildLosePopup(LosePopup* lose, host::GameObject* panel) {
    auto* summary = panel->AddComponent<GameOverSummary>();
    summary->reasonText = H(Label(panel, "LoseReasonText", "", 32, kCentre, {0, 120}, {500, 44}, colors::kText,
                                  host::TextAnchor::MiddleCenter, true));
    summary->scoreText = H(Label(panel, "LoseScoreText", "", 40, kCentre, {0, 66}, {500, 52},
                                 host::Color::FromBytes(200, 120, 0), host::TextAnchor::MiddleCenter, true));
    MakeButton(panel, "LoseRestartButton", "Play again", kCentre, {0, -30}, {360, 96},
               [lose] { lose->OnPlayAgainClick(); });
    MakeButton(
        panel, "LoseHomeButton", "Home", kCentre, {0, -145}, {360, 96}, [lose] { lose->GoHome(); }, colors::kDanger);
}

void BuildYesNoPopup(YesNoPopup* yesNo, host::GameObject* panel) {
    // The question in a box that breaks it into even lines (no word left alone on the last).
    yesNo->title = H(Label(panel, "YesNoText", "", 32, kCentre, {0, 20}, {400, 100}, colors::kText));
    host::Button* yes =
        MakeButton(panel, "YesButton", "Yes", kCentre, {-120, -100}, {200, 90}, [yesNo] { yesNo->Yes(); });
    yesNo->yesText = H(CaptionOf(yes->gameObject()));
    MakeButton(
        panel, "NoButton", "No", kCentre, {120, -100}, {200, 90}, [yesNo] { yesNo->No(); }, colors::kDanger);
}

// The round's end: what the five levels brought, and Next.
void BuildRoundComplete(RoundCompletePanel* round, host::GameObject* panel, GameScene* scene, MapUI* view) {
    auto* tally = scene->gameObject()->AddComponent<RoundTally>();
    tally->gameManager = scene->gameManager;
    round->tally = H(tally);
    round->board = H(view);
    round->levelsText = H(Label(panel, "RoundLevelsText", "", 32, kCentre, {0, 150}, {500, 44}, colors::kText,
                                host::TextAnchor::MiddleCenter, true));
    round->scoreText = H(Label(panel, "RoundScoreText", "", 40, kCentre, {0, 95}, {500, 52},
                               host::Color::FromBytes(200, 120, 0), host::TextAnchor::MiddleCenter, true));
    round->bestText = H(Label(panel, "RoundBestText", "", 28, kCentre, {0, 46}, {500, 40}, colors::kText));
    round->pairsText = H(Label(panel, "RoundPairsText", "", 28, kCentre, {0, 6}, {500, 40}, colors::kText));
    round->timeText = H(Label(panel, "RoundTimeText", "", 28, kCentre, {0, -34}, {500, 40}, colors::kText));
    host::Button* next = MakeButton(
        panel, "RoundCompleteNextButton", "Next", kCentre, {0, -160}, {320, 96}, [round] { round->Next(); },
        colors::kButton, 36);
    auto* pulse = next->gameObject()->AddComponent<LoopScaleTweenAnim>();
    pulse->_xx = pulse->_yy = 1.06f;
}

void BuildThemePopup(ChangeThemePopup* themes, host::GameObject* panel, float height) {
    const float list = height - ThemeListTitleSpace - ThemeListCloseSpace;
    BuildThemeList(panel, themes, list);
    MakeButton(
        panel, "ThemeCloseButton", "Close", kCentre, {0, -height / 2 + ThemeListCloseSpace / 2}, {240, 76},
        [themes] { themes->OnCloseButtonClicked(); }, colors::kDanger, 30);
}

// The curtain that hides the board while the game is paused: the area between the bars, under
// the bars (a bar lifted clear of the pause page's banner stays whole), the pop-up stack and the
// pause dialog, opaque; it takes no presses.
PauseCover* BuildPauseCover(host::GameObject* canvas, GameScene* scene) {
    auto* object = host::GameObject::Create("PauseCover", canvas);
    auto* rect = Fill(object);
    rect->SetSizeDelta({0.0f, -(MapUI::kTopBarHeight + MapUI::kBottomBarHeight)});
    rect->SetAnchoredPosition({0.0f, (MapUI::kBottomBarHeight - MapUI::kTopBarHeight) / 2.0f});
    auto* image = object->AddComponent<host::Image>();
    image->SetColor(colors::kBackground);
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    auto* cover = object->AddComponent<PauseCover>();
    cover->scene = H(scene);
    cover->cover = H(image);
    return cover;
}

// The daily challenge's result: how the attempt ended, its score, the streak, the bests, and Home.
void BuildDailyResult(DailyResultPopup* result, host::GameObject* panel) {
    result->resultText = H(Label(panel, "DailyResultText", "", 34, kCentre, {0, 170}, {500, 46}, colors::kText,
                                 host::TextAnchor::MiddleCenter, true));
    result->scoreText = H(Label(panel, "DailyScoreText", "", 44, kCentre, {0, 112}, {500, 56},
                                host::Color::FromBytes(200, 120, 0), host::TextAnchor::MiddleCenter, true));
    result->bonusText = H(Label(panel, "DailyBonusText", "", 22, kCentre, {0, 66}, {500, 32}, colors::kText));
    result->streakText = H(Label(panel, "DailyStreakText", "", 30, kCentre, {0, 18}, {500, 42}, colors::kText,
                                 host::TextAnchor::MiddleCenter, true));
    result->bestText = H(Label(panel, "DailyBestText", "", 26, kCentre, {0, -26}, {500, 36}, colors::kText));
    result->nextText = H(Label(panel, "DailyNextText", "", 24, kCentre, {0, -66}, {500, 34}, colors::kText));
    MakeButton(
        panel, "DailyResultHomeButton", "Home", kCentre, {0, -160}, {320, 96}, [result] { result->GoHome(); },
        colors::kButton, 36);
}

// The pop-up stack HUD1: the overlay with its hole, and the four pop-ups.
HUD1* BuildPopupStack(host::GameObject* canvas, GameScene* scene, MapUI* view, bool daily) {
    auto* hudObject = host::GameObject::Create("HUD1", canvas);
    Fill(hudObject);
    auto* overlay = hudObject->AddComponent<SuperImage>();
    overlay->SetColor(colors::kDim);
    overlay->SetEnabled(false);
    HUD1* hud = hudObject->AddComponent<HUD1>();

    host::GameObject* pausePanel = nullptr;
    auto* pause = HudPopup<PausePopup>(hud, "PausePopup", {560, PauseHeight(daily)}, "Paused", &pausePanel);
    host::GameObject* losePanel = nullptr;
    auto* lose = HudPopup<LosePopup>(hud, "LosePopup", {560, 480}, "Game over", &losePanel);
    host::GameObject* yesNoPanel = nullptr;
    auto* yesNo = HudPopup<YesNoPopup>(hud, "YesNoPopup", {560, 400}, "Are you sure?", &yesNoPanel);
    host::GameObject* themePanel = nullptr;
    // The theme list as tall as its rows (up to five; more scroll), with no empty space under them.
    const ThemeResource* themeList = ThemeResource::Instance();
    const int rows = std::clamp(themeList ? themeList->ThemeCount() : 1, 1, 5);
    const float themeHeight =
        ThemeListTitleSpace + ThemeListCloseSpace + static_cast<float>(rows) * NamedThemeItem::kRowHeight + 10.0f;
    auto* themes = HudPopup<ChangeThemePopup>(hud, "ChangeThemePopup", {620, themeHeight}, "Themes", &themePanel);
    hud->pausePopup = H(pause);
    hud->losePopup = H(lose);
    hud->yesNoPopup = H(yesNo);
    hud->changeThemePopup = H(themes);

    BuildPauseControls(pausePanel, pause, scene,
                       {"ContinueButton", daily ? nullptr : "RestartButton", "PauseHomeButton", "PauseCloseButton"});
    BuildLosePopup(lose, losePanel);
    BuildYesNoPopup(yesNo, yesNoPanel);
    BuildThemePopup(themes, themePanel, themeHeight);

    host::GameObject* roundPanel = nullptr;
    auto* round = HudPopup<RoundCompletePanel>(hud, "RoundCompletePanel", {560, 560}, "Round complete!", &roundPanel);
    hud->roundCompletePanel = H(round);
    BuildRoundComplete(round, roundPanel, scene, view);
    if (daily) {
        host::GameObject* dailyPanel = nullptr;
        auto* result = HudPopup<DailyResultPopup>(hud, "DailyResultPopup", {560, 560}, "Daily challenge", &dailyPanel);
        hud->dailyResultPopup = H(result);
        BuildDailyResult(result, dailyPanel);
    }
    return hud;
}

// The back key's pause dialog, above everything: the same panel, title, controls and places as
// the pause pop-up, so both pauses read alike.
void BuildPauseDialog(host::GameObject* canvas, GameScene* scene, bool daily) {
    const dialogs::Dialog built = CanvasDialog(canvas, "PauseDialog", {560, PauseHeight(daily)}, "Paused");
    scene->pause = H(built.root);
    auto* pause = built.root->AddComponent<PauseDialog>();
    pause->scene = H(scene);
    BuildPauseControls(built.panel, pause, scene,
                       {"ResumeButton", daily ? nullptr : "PauseDialogRestartButton", "PauseDialogHomeButton",
                        "PauseDialogCloseButton"});
}

// A play screen: the mode's, or (`daily`) the daily challenge's on the Challenge rules.
void BuildPlayScreen(GameMode mode, bool daily) {
    host::Camera* camera = MainCamera();
    MapUI* view = BuildBoard(camera);
    GameManager* manager = BuildManager(mode, view);
    GameScene* scene = BuildSceneRoot(mode, manager, daily);

    host::GameObject* canvas = Canvas("Canvas");
    // Toasts in the strip between the bottom bar and the lowest tiles.
    dialogs::Toast::SetBottom(MapUI::kBottomBarHeight + 38.0f);
    PauseCover* cover = BuildPauseCover(canvas, scene);
    TopBarTexts* topBar = BuildTopBar(canvas, mode, daily);
    view->topBar = H(topBar);
    if (auto* dailyScene = dynamic_cast<DailyChallengeScene*>(scene)) dailyScene->topBar = H(topBar);
    BuildBottomBar(canvas, view, scene);
    auto* feedback = view->gameObject()->AddComponent<TileFeedback>();
    view->feedback = H(feedback);
    BuildReshuffleNotice(canvas, feedback);
    BuildScorePopup(canvas, feedback);
    if (!daily) BuildLevelComplete(canvas, scene, manager, view);
    BuildModeExtras(canvas, scene, manager);
    cover->stack = H(BuildPopupStack(canvas, scene, view, daily));
    BuildPauseDialog(canvas, scene, daily);
}

}  // namespace

void BuildPlayScene(GameMode mode) { BuildPlayScreen(mode, false); }

void BuildDailyChallengeScene() { BuildPlayScreen(DailyChallenge::kMode, true); }

}  // namespace app_scenes
