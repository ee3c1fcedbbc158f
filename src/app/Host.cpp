#include "app/Host.h"

#include "app/view/Bridge.h"
#include "app/view/GlyphStamps.h"
#include "app/view/PictureStore.h"
#include "app/view/RichLabel.h"
#include "game/core/GameHandler.h"
#include "platform/Device.h"
#include "platform/backend/BackendClient.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <random>

namespace app {
namespace {

constexpr int frameMilliseconds = 16;
constexpr int minimisedMilliseconds = 250;
constexpr int closingMilliseconds = 5000;
/// A stall must not become one enormous frame.
constexpr double longestFrame = 1.0 / 3;
constexpr int framesBeforeSound = 10;
/// Where a scene's load waits until it may be activated.
constexpr float loadHeldBack = 0.9f;
/// Frames run back to back before the window gets its turn.
constexpr int mostFramesAtOnce = 4;

/// How long the machine has slept since it was switched on.
double SecondsSuspended() {
    const auto read = [](clockid_t which) {
        timespec time{};
        clock_gettime(which, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    return read(CLOCK_BOOTTIME) - read(CLOCK_MONOTONIC);
}

} // namespace

Host::Host(platform::BackendClient& backend, platform::Audio& audio, platform::Device& device,
           const std::function<void()>& beforeShowing)
    : backend(backend), device(device), run(backend, audio, device, clock, std::random_device()()),
      lastTick(clock.UtcNow()), secondsSuspended(SecondsSuspended()) {
    RichLabel::KeepStartPictures(true);
    WordWidths::Shared().KeepFromStart(true);
    KeepLettersFromStart(true);
    PictureStore::Shared().HoldWrites(true);
    // Read while the main view is read, as the loading screen's first picture is the first to ask.
    PictureStore::Shared().ReadAheadForStart();
    const QSize room = window.screen()->availableSize() * 0.9;
    window.resize(GameWindow::layoutSize.scaled(room.boundedTo(GameWindow::layoutSize * 1.5),
                                                Qt::KeepAspectRatio));
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        SetMinimised(visibility == QWindow::Minimized || visibility == QWindow::Hidden);
    });
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software) {
        animations.install();
    }
    window.installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, &Host::Tick);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(frameMilliseconds);
    sinceFrame.start();
    run.World().SceneLoaded.Subscribe(subscriptions, [this] { sceneEntered = true; });
    backend.WakeWhenAnswered(
        [this] { QMetaObject::invokeMethod(this, &Host::TakeAnswers, Qt::QueuedConnection); });
    try {
        // The game's first frame, which sends the loading scene's first calls, and the letters
        // that the last start kept need no view, and take their turn while the main view is read;
        // the frame's items are made once it stands, as any frame's would be.
        const bool playing = RunFrames();
        PrepareKeptLetters();
        window.ShowMainView();
        if (playing) {
            ShowFrame();
        }
        if (device.quitRequested) {
            QGuiApplication::exit();
        }
        if (beforeShowing) {
            beforeShowing();
        }
    } catch (...) {
        // A start that fails here leaves the first calls under way, and their answers must not
        // wake a host that is gone.
        backend.WakeWhenAnswered({});
        throw;
    }
    // What opening the backend tells the device is written before the game shows, as a game that
    // is kept beside the device must be known to be; what the start sets from here on is written
    // once its main screen shows.
    device.HoldWrites(true);
    opened = true;
    Tick();
    window.show();
}

Host::~Host() {
    RichLabel::KeepStartPictures(false);
    WordWidths::Shared().KeepFromStart(false);
    KeepLettersFromStart(false);
    PictureStore::Shared().HoldWrites(false);
    device.HoldWrites(false);
    backend.WakeWhenAnswered({});
    window.disconnect(this);
    window.hide();
    window.setSource({});
    run.World().SetAway(true);
    for (sinceFrame.start();
         backend.PendingCalls() > 0 && !sinceFrame.hasExpired(closingMilliseconds);) {
        QThread::msleep(2);
        run.Frame(0);
    }
}

void Host::Tick() {
    if (RunFrames()) {
        ShowFrame();
    }
    if (device.quitRequested) {
        QGuiApplication::exit();
    }
}

bool Host::RunFrames() {
    const double seconds = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9;
    sinceFrame.start();
    NoticeSuspend();
    if (run.World().IsAway()) {
        if (backend.PendingCalls() > 0) {
            run.Frame(0);
        }
        return false;
    }
    run.Frame(std::min(seconds, longestFrame));
    // A scene entered in that frame has its first frame before it is drawn, so that what its
    // start-up does there is in its first picture rather than in a second one; and the frames in
    // which a load only moves towards being ready come at once, not at the display's pace.
    for (int more = 0; opened && more < mostFramesAtOnce; ++more) {
        if (!std::exchange(sceneEntered, false) && !LoadWaitsForFrames()) {
            break;
        }
        run.Frame(static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9);
        sinceFrame.start();
    }
    return true;
}

void Host::ShowFrame() {
    Bridge::Instance().Sync();
    if (animations.isRunning()) {
        animations.advance();
    }
    drawingDue = true;
    if (std::exchange(drawingHeld, false)) {
        window.requestUpdate();
    }
    NoticeReady();
    if (run.World().FrameCount() == framesBeforeSound) {
        PlayingChanged.Raise(true);
    }
}

bool Host::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !std::exchange(drawingDue, false)) {
        drawingHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool Host::LoadWaitsForFrames() {
    const engine::SceneLoad* load = run.World().PendingLoad();
    return load && !load->allowActivation && load->progress < loadHeldBack;
}

/// Until the main screen first stands, the game takes the backend's answers as soon as they are all
/// in, not at its next frame.
void Host::TakeAnswers() {
    if (!ready && !run.World().IsAway() && backend.PendingCalls() > 0) {
        timer.start(frameMilliseconds);
        Tick();
    }
}

void Host::NoticeReady() {
    if (!ready && game::GameHandler::GH && game::GameHandler::GH->loadingComplete) {
        ready = true;
        // The frame that made the main screen is long, so the next one would be due at once and
        // come before the screen's first picture, which asks to be drawn a few milliseconds after
        // its items change; counted from now, it comes after the picture.
        timer.start(frameMilliseconds);
        connect(
            &window, &QQuickWindow::frameSwapped, this,
            [this] {
                RichLabel::KeepStartPictures(false);
                WordWidths::Shared().KeepFromStart(false);
                KeepLettersFromStart(false);
                PictureStore::Shared().HoldWrites(false);
                device.HoldWrites(false);
                engine::Log(readyMessage);
            },
            Qt::SingleShotConnection);
    }
}

/// The machine gives no notice before it sleeps, so the game hears of it afterwards: it leaves at
/// the time of the last frame and returns now.
void Host::NoticeSuspend() {
    const double total = SecondsSuspended();
    if (total - std::exchange(secondsSuspended, total) > 1 && !run.World().IsAway()) {
        clock.heldAt = lastTick;
        run.World().SetAway(true);
        clock.heldAt.reset();
        run.World().SetAway(false);
    }
    lastTick = clock.UtcNow();
}

void Host::SetMinimised(bool minimised) {
    if (minimised != run.World().IsAway()) {
        run.World().SetAway(minimised);
        timer.start(minimised ? minimisedMilliseconds : frameMilliseconds);
        sinceFrame.start();
        PlayingChanged.Raise(!minimised);
    }
}

} // namespace app
