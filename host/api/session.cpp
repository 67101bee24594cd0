/*
 * Runs a program on a virtual PC, either shown on a real terminal or driven by a key script
 * without one. onTerminal and headless build an Impl and hand it to a Session, whose constructor
 * registers it as the live session and installs the stop check. From then on work happens in
 * callbacks: the presenter's handlers, or the poll hook that records a frame and lets the script
 * player act. Everything closes in Impl::end, reached from finish, the destructor or the exit
 * hook, and it does its work once.
 */
#include "pcscreen/session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/keyboard/key_driver_state.h"
#include "host/api/asciicast_recorder.h"
#include "host/api/key_script_player.h"
#include "host/api/screen_dumps.h"
#include "host/api/screen_fit.h"
#include "host/api/session_arguments.h"
#include "host/png/screenshot.h"
#include "host/runtime/process_exit.h"
#include "host/runtime/program_stop.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/cursor_style.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_caps.h"
#include "host/terminal/terminal_presenter.h"
#include "host/terminal/terminal_session.h"
#include "pcscreen/pcscreen.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {

namespace {

// Rows first, then columns. A smaller terminal still gets a PC screen of this size.
constexpr api::ScreenSize minimumTerminal{24, 80};
// What a headless recording is made for.
constexpr char recordedTerminal[] = "xterm-256color";

constexpr double ticksPerSecond = 1193182.0 / 65536.0;

// Rounded down: one second is 18 ticks. The product is made in 64 bits because an hour of seconds
// already overflows 32.
uint32_t ticksAt(uint32_t seconds) {
    return static_cast<uint32_t>(uint64_t{seconds} * 1193182u / 65536u);
}

uint32_t localSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// The ticks until the idle handler is due: a timer not started yet starts at this pass. One that
// runs at every pass (no time-out) waits for the next tick.
std::optional<uint32_t> ticksUntilIdle(const vpc::VirtualPC& pc) {
    const KeyDriverState& s = keyDriverState;
    if (s.idleEnabled == 0 || s.idleHandler == nullptr) {
        return std::nullopt;
    }
    // A result of 0 would mean the handler is due at once, so no time-out gives 1.
    if (s.idleTimeout == 0) {
        return 1;
    }
    if (s.idleTimerStarted == 0) {
        return s.idleTimeout;
    }
    // The tick count starts again at midnight, so a count below the start has wrapped. A timer
    // started 10 ticks before the day's end and read at tick 5 has run for 15.
    const uint32_t now = pc.ticks();
    const uint32_t passed =
        now >= s.idleStart ? now - s.idleStart : now + (bios::timerTicksPerDay - s.idleStart);
    return passed >= s.idleTimeout ? 0 : s.idleTimeout - passed;
}

// A negative startSeconds means the local time of day; other values are taken modulo one day, so
// 86400 starts at midnight.
uint32_t startTicks(const SessionOptions& options) {
    return ticksAt(options.startSeconds >= 0 ? static_cast<uint32_t>(options.startSeconds) % 86400
                                             : localSeconds());
}

vpc::Config machine(const SessionOptions& options, api::ScreenSize size) {
    vpc::Config config;
    config.rows = static_cast<uint16_t>(size.rows);
    config.columns = static_cast<uint16_t>(size.columns);
    config.ticks = startTicks(options);
    config.mouse = options.mouse ? vpc::MouseDriver::installed : vpc::MouseDriver::absent;
    return config;
}

// The session's PC, off the access path: what the observer gives (store records, the interrupt
// flag at each store, the guard, keys typed at an access) serves tests and fuzzers, while a
// session types its keys at polls and shows the screen from video memory itself, so that its
// stores cost what they cost on a PC.
std::unique_ptr<vpc::VirtualPC> startMachine(const vpc::Config& config) {
    auto pc = std::make_unique<vpc::VirtualPC>(config);
    pc->setObserved(false);
    return pc;
}

}  // namespace

// State shared by both kinds of session. A terminal session has terminal and presenter, a headless
// one has player, and painter exists there just when a recording was asked for, so code tests
// these pointers to tell the cases apart. pc comes first because members are destroyed in reverse
// order and the player holds a reference to it.
struct Session::Impl {
    std::unique_ptr<vpc::VirtualPC> pc;
    std::unique_ptr<terminal::TerminalSession> terminal;
    std::unique_ptr<terminal::TerminalPresenter> presenter;
    std::unique_ptr<api::KeyScriptPlayer> player;
    api::AsciicastRecorder recorder;
    // Headless recording: the frames a terminal of the screen's size would have been sent.
    std::unique_ptr<terminal::ScreenPainter> painter;
    terminal::CursorStyle cursorStyle;  // and the cursor's shape, as a terminal is sent it
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool resized = false;
    bool ended = false;
    std::string recordingError;
    // What fromArguments asked to be written at the end.
    api::DumpKind dump = api::DumpKind::none;
    std::string png;

    double seconds() const;
    void onTerminalSize(int rows, int columns);
    void onResizeStep(uint16_t rows, uint16_t columns);
    void recordFrame();
    void end();
};

namespace {

// The session whose recording and terminal an exit through the abort key must finish.
Session::Impl* liveSession = nullptr;

// Does nothing once the session has ended, since end clears the pointer.
void endLiveSession() {
    if (liveSession != nullptr) {
        liveSession->end();
    }
}

// The hook finds its session through liveSession, so one registration serves all sessions of the
// process.
void watchExit() {
    static bool hooked = false;
    if (!hooked) {
        runtime::addExitHook(endLiveSession);
        hooked = true;
    }
}

}  // namespace

// On a terminal, time is the host's steady clock. Headless, it is the PC's own ticks, so the times
// in a recording follow the script's waits and not the speed of the host; 182 ticks are about 10
// seconds.
double Session::Impl::seconds() const {
    if (terminal) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return static_cast<double>(pc->ticksPassed()) / ticksPerSecond;
}

// The recording gets the terminal's true size, while the PC gets the fitted one: a terminal of
// 60x20 is recorded as such and the PC stays at 80x24. The program hears of a resize just when the
// PC's screen changed.
void Session::Impl::onTerminalSize(int rows, int columns) {
    if (recorder.isOpen()) {
        recorder.resize(seconds(), columns, rows);
    }
    if (api::resizeScreen(*pc, api::fittedSize({rows, columns}, minimumTerminal))) {
        resized = true;
    }
}

// The parser has already refused sizes that do not fit, so with a minimum of 1x1 the fitting
// leaves the step's size as it is.
void Session::Impl::onResizeStep(uint16_t rows, uint16_t columns) {
    const api::ScreenSize size = api::fittedSize({rows, columns}, {1, 1});
    if (recorder.isOpen()) {
        // The last picture at the old size has to be recorded before the resize event. The painter
        // is invalidated after it, because what it has painted belongs to the old size. An open
        // recorder implies a painter in a headless session.
        recordFrame();
        recorder.resize(seconds(), size.columns, size.rows);
        painter->invalidate();
    }
    api::resizeScreen(*pc, size);
    resized = true;  // a resize to the same size asks for a redraw all the same
}

// Paints through painter, so it must not be called without one. An empty result adds no event to
// the recording.
void Session::Impl::recordFrame() {
    const screen::ScreenSnapshot shot = screen::takeSnapshot(*pc);
    const std::string out =
        painter->paint(shot, shot.rows, shot.columns) + cursorStyle.change(shot);
    if (!out.empty()) {
        recorder.output(seconds(), out);
    }
}

// The order counts: the last frame goes out while the recorder is open, and the terminal is
// restored before a dump is printed, so that the dump lands on the user's normal screen.
void Session::Impl::end() {
    if (ended) {
        return;
    }
    // Set before the work starts, so that a second call, say from the exit hook after finish,
    // returns at once.
    ended = true;
    if (presenter) {
        presenter->present(true);
        presenter->resetCursorStyle();
    } else if (painter) {
        recordFrame();
        if (const std::string out = cursorStyle.reset(); !out.empty()) {
            recorder.output(seconds(), out);
        }
    }
    recordingError = recorder.close();
    if (!png.empty()) {
        const std::string error = png::saveScreenshot(*pc, png);
        // The recording's error comes first; a screenshot error is kept just when there is no
        // other.
        if (recordingError.empty()) {
            recordingError = error;
        }
    }
    if (terminal) {
        terminal->restore();
    }
    if (dump != api::DumpKind::none) {
        const std::string shown =
            dump == api::DumpKind::hex ? api::hexDump(*pc) : api::textDump(*pc);
        std::fwrite(shown.data(), 1, shown.size(), stdout);
        std::fflush(stdout);
    }
    // The stop check holds a bare pointer to this Impl, so it must go before the Impl does. If a
    // newer session has taken over, the check in place is that one's and stays.
    if (liveSession == this) {
        liveSession = nullptr;
        runtime::setStopCheck(nullptr);
    }
}

// The Impl lives on the heap and stays at its address while its owner is moved, so the pointers
// taken here and in the factories remain valid.
Session::Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    liveSession = impl_.get();
    watchExit();
    Impl* self = impl_.get();
    // The program is to stop when the script has been played out or the terminal has hung up.
    runtime::setStopCheck([self] {
        return (self->player && self->player->finished()) ||
               (self->terminal && self->terminal->hungUp());
    });
}

// Ends a session that finish did not; an error found here is not reported to anyone.
Session::~Session() {
    impl_->end();
}

// May be called more than once: later calls return the stored error again.
std::string Session::finish() {
    impl_->end();
    return impl_->recordingError;
}

std::unique_ptr<Session> Session::onTerminal(const SessionOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->terminal = std::make_unique<terminal::TerminalSession>();
    error = impl->terminal->start(STDIN_FILENO, STDOUT_FILENO);
    if (!error.empty()) {
        return nullptr;
    }
    // The terminal is given back on every way out, the abort key's exit and signals included.
    runtime::addExitHook(terminal::restoreTerminal);
    int rows = 0;
    int columns = 0;
    impl->terminal->size(rows, columns);
    if (!options.record.empty()) {
        const char* term = std::getenv("TERM");
        error = impl->recorder.open(options.record, columns, rows, term != nullptr ? term : "");
        if (!error.empty()) {
            // No Session exists yet whose end would restore the terminal, so this early return
            // does it.
            impl->terminal->restore();
            return nullptr;
        }
    }
    impl->pc = startMachine(machine(options, api::fittedSize({rows, columns}, minimumTerminal)));
    impl->presenter = std::make_unique<terminal::TerminalPresenter>(*impl->pc, *impl->terminal);
    Impl* self = impl.get();
    impl->presenter->setMinimumSize(minimumTerminal.rows, minimumTerminal.columns);
    impl->presenter->setApplication(options.application);
    // The abort key is looked up at each test, so the program can change it while it runs; 0 means
    // there is none.
    impl->presenter->setAbortKeyTest([](uint16_t word) {
        const int16_t key = keyDriverState.abortKey;
        return key != 0 && toBiosWord(key) == word;
    });
    impl->presenter->setTimerDeadline([self] { return ticksUntilIdle(*self->pc); });
    impl->presenter->setSizeHandler([self](int r, int c) { self->onTerminalSize(r, c); });
    // Without a recording no tap is set, and frames go to the terminal alone.
    if (impl->recorder.isOpen()) {
        impl->presenter->setFrameTap(
            [self](const std::string& bytes) { self->recorder.output(self->seconds(), bytes); });
    }
    impl->presenter->attach();
    impl->presenter->present(true);
    impl->resized = false;  // the first look at the terminal's size, not a change
    return std::unique_ptr<Session>(new Session(std::move(impl)));
}

// The script and the size are checked before a recording is opened, so a mistake in either does
// not touch the file.
std::unique_ptr<Session> Session::headless(const SessionOptions& options, std::string& error) {
    std::vector<api::KeyStep> steps;
    error = api::parseKeyScript(options.keys, steps);
    if (!error.empty()) {
        return nullptr;
    }
    // A size that cannot be used is refused here, not fitted as a terminal's is.
    if (const std::string unusable = api::unusableSize({options.rows, options.columns});
        !unusable.empty()) {
        error = "a screen of " + std::to_string(options.columns) + "x" +
                std::to_string(options.rows) + ": " + unusable;
        return nullptr;
    }
    const vpc::Config config = machine(options, {options.rows, options.columns});
    auto impl = std::make_unique<Impl>();
    if (!options.record.empty()) {
        terminal::TerminalCaps caps;
        // The capabilities are loaded before the recorder opens, so a failure here leaves no
        // recording begun.
        error = terminal::loadCaps(recordedTerminal, -1, caps);
        if (error.empty()) {
            error = impl->recorder.open(options.record, options.columns, options.rows,
                                        recordedTerminal);
        }
        if (!error.empty()) {
            return nullptr;
        }
        impl->painter = std::make_unique<terminal::ScreenPainter>(caps);
    }
    impl->pc = startMachine(config);
    Impl* self = impl.get();
    impl->player = std::make_unique<api::KeyScriptPlayer>(
        *impl->pc, std::move(steps), [self](uint16_t r, uint16_t c) { self->onResizeStep(r, c); });
    // The frame is recorded before the player acts, so it shows the program's answer to the
    // previous step before the next one can change the screen.
    impl->pc->setPollHook([self] {
        if (self->painter) {
            self->recordFrame();
        }
        self->player->onKeyboardPoll();
    });
    return std::unique_ptr<Session>(new Session(std::move(impl)));
}

std::unique_ptr<Session> Session::fromArguments(int argc, const char* const* argv,
                                                const SessionOptions& options, std::string& error) {
    api::SessionArguments a = api::parseSessionArguments(argc, argv, options);
    error = a.error;
    if (!error.empty()) {
        return nullptr;
    }
    std::unique_ptr<Session> session =
        a.headless ? headless(a.options, error) : onTerminal(a.options, error);
    // Set after the session exists: a failed start writes neither dump nor picture, and end finds
    // both requests here.
    if (session) {
        session->impl_->dump = a.dump;
        session->impl_->png = a.png;
    }
    return session;
}

// A resize is reported once and comes before finished, so a script whose last step is a resize
// still gets its redraw. Several resizes between two polls become one event. finished is not
// cleared and comes again at later polls.
SessionEvent Session::poll() {
    if (impl_->resized) {
        impl_->resized = false;
        return SessionEvent::resized;
    }
    if (impl_->player && impl_->player->finished()) {
        return SessionEvent::finished;
    }
    return SessionEvent::none;
}

// The size and page come from the library's global video state, not from the session.
std::string Session::hexDump() const {
    return api::hexDump(*impl_->pc);
}

std::string Session::textDump() const {
    return api::textDump(*impl_->pc);
}

std::string Session::savePng(const std::string& path) const {
    return png::saveScreenshot(*impl_->pc, path);
}

}  // namespace pcscreen
