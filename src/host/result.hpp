#pragma once
// The one error convention of the tree.
//
// Start-up steps, parsers and file I/O return a Result: a value, or a message that says what was
// wrong, written for the player or the log. The caller decides what a failure means (an exit
// status, a default, a line in the log); outside input never throws. Exceptions are for programmer
// errors only (a broken invariant, a call out of order, value() of a failure): the engine catches
// one that leaves a component's hook and reports it (CrashReports::ReportUnhandled); one that
// escapes everything ends the program through std::terminate, which writes a crash report.
//
//   host::Result<Ad_Configs> ReadConfig(const std::string& path);   // a record or a message
//   host::Status OpenTheStore();                                     // nothing or a message
//   if (!config) return host::Fail("--ad-config: " + config.error());
//
// A parser may carry more than the message in its error (script::ParseError also names the line):
// Result<T, E> with that type, made with FailWith(error).

#include <stdexcept>
#include <type_traits>
#include <string>
#include <utility>
#include <variant>

namespace host {

// A failure on its way into a Result of any value type: `return host::Fail("no such file");`.
struct Failure {
    std::string message;
};
inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

// The same with an error of another type than a message.
template <class E>
struct FailureWith {
    E error;
};
template <class E>
FailureWith<E> FailWith(E error) {
    return FailureWith<E>{std::move(error)};
}

template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) requires std::is_constructible_v<E, std::string>
        : state_(std::in_place_index<1>, std::move(failure.message)) {}
    Result(FailureWith<E> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; asking a failure for it is a programmer error.
    T& value() & { return std::get<0>(Checked()); }
    const T& value() const& { return std::get<0>(Checked()); }
    T&& value() && { return std::get<0>(std::move(Checked())); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // What went wrong; asking a success for it is a programmer error.
    const E& error() const {
        if (ok()) throw std::logic_error("Result::error() of a success");
        return std::get<1>(state_);
    }

private:
    std::variant<T, E>& Checked() {
        if (!ok()) throw std::logic_error("Result::value() of a failure");
        return state_;
    }
    const std::variant<T, E>& Checked() const {
        if (!ok()) throw std::logic_error("Result::value() of a failure");
        return state_;
    }
    std::variant<T, E> state_;
};

// A step that gives nothing back but may fail: `return host::Ok();` or `return host::Fail(...)`.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : error_(std::move(failure.message)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        if (!failed_) throw std::logic_error("Status::error() of a success");
        return error_;
    }

private:
    std::string error_;
    bool failed_ = false;
};
inline Status Ok() { return Status(); }

}  // namespace host
