/*
 * Records the first quit signal in a flag that ordinary code polls through Received(). While the
 * flag is set, another quit signal takes the default action, so a program that goes on after a
 * quit must call Reset() first.
 */
#include "host/quit_signals.hpp"

#include <signal.h>

#include <csignal>

namespace host::quit_signals {
namespace {

volatile std::sig_atomic_t g_received = 0;

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1};

extern "C" void OnQuitSignal(int sig) {
    if (g_received != 0) {
        // The quit asked for before has not finished: the signal's default action, now.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        // The signal is blocked while its handler runs, so the raised one takes effect once this
        // handler returns.
        return;
    }
    g_received = sig;
}

}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Blocking all the quit signals during the handler keeps a second one from arriving between
    // the test of g_received and its assignment.
    for (int sig : kQuitSignals) sigaddset(&action.sa_mask, sig);
    action.sa_flags = SA_RESTART;
    for (int sig : kQuitSignals) ::sigaction(sig, &action, nullptr);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

int Received() { return g_received; }

void Reset() { g_received = 0; }

const char* Name(int sig) {
    switch (sig) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGQUIT: return "SIGQUIT";
        case SIGUSR1: return "SIGUSR1";
        default: return "a signal";
    }
}

}  // namespace host::quit_signals
