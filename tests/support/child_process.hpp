#pragma once
// The built programs run from a test: a child process with its output in files, the files read
// back, and a fresh folder for each test to run them in.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace test_support {

// The whole file, or "" when there is none.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for the test under way and this process (runs of a suite side by side
// share nothing): <temp>/<prefix>_<test name>_<pid>, emptied first.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      (prefix + "_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A child process started in `cwd` with standard error in `errFile` and standard output in
// `outFile` (empty: thrown away), its environment this process's with `env` added. A child still
// running when it goes is killed.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& cwd, const std::filesystem::path& errFile,
          const std::vector<std::string>& env = {}, const std::filesystem::path& outFile = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFile.empty())
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> envText;
        for (char** e = environ; *e; ++e) envText.emplace_back(*e);
        for (const std::string& e : env) envText.push_back(e);
        std::vector<char*> envp;
        for (std::string& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&& other) noexcept : pid_(other.pid_), exited_(other.exited_), status_(other.status_) {
        other.pid_ = -1;
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            int raw = 0;
            ::waitpid(pid_, &raw, 0);
        }
    }
    bool started() const { return pid_ > 0; }
    void Signal(int sig) const { ::kill(pid_, sig); }
    bool Running() {
        if (exited_ || pid_ <= 0) return false;
        int raw = 0;
        if (::waitpid(pid_, &raw, WNOHANG) == pid_) Exited(raw);
        return !exited_;
    }
    // The exit status, -N for death by signal N, or -1000 when it is still running after `seconds`.
    int Wait(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return exited_ ? status_ : -1000;
    }

private:
    void Exited(int raw) {
        exited_ = true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -999;
    }
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

// A program run to its end: its exit status (as Child::Wait gives it) and what it wrote.
struct Finished {
    int status = -1;
    std::string out, err;
};

// Runs `args` in `cwd` to its end (at most `seconds`), its output through stdout.txt and
// stderr.txt in `cwd`.
inline Finished RunToEnd(const std::vector<std::string>& args, const std::filesystem::path& cwd, double seconds = 600) {
    Child child(args, cwd, cwd / "stderr.txt", {}, cwd / "stdout.txt");
    Finished result;
    result.status = child.started() ? child.Wait(seconds) : -1;
    result.out = ReadText(cwd / "stdout.txt");
    result.err = ReadText(cwd / "stderr.txt");
    return result;
}

// Waits until `path` holds a whole JSON document, while `child` runs, at most `seconds`.
inline bool WaitForFile(const std::filesystem::path& path, Child& child, double seconds) {
    // A dump is written in place: the file exists, empty or in part, before its writer is done
    // with it, so only a whole JSON document counts (a fixed pause after the file appears was
    // too short for a sanitizer build under load, and a kill then left half a dump).
    const auto whole = [&] { return std::filesystem::exists(path) && nlohmann::json::accept(ReadText(path)); };
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!whole() && child.Running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return whole();
}

}  // namespace test_support
