#pragma once
// The boundary of every command (menu item, tool button, dialog button, view command): an error a
// command throws ends that command, is shown by the general error display, and the program goes on.
// An exception must never travel through Qt's signal and slot frames.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// The general error display: a German sentence of what failed, the original text as detail; the
// statement of a database error and the cause of a UserError are logged for the maintainer.
void ShowGeneralError(const std::exception &e);
void ShowUnknownError();
// For a caller that knows best what failed: its headline, what the error says as the detail line;
// the error is logged as by ShowGeneralError.
void ShowFailure(const QString &headline, const std::exception &e);

// Runs one command and shows what it throws; true when it ran to its end.
bool RunCommand(const std::function<void()> &command);

// A slot that runs a callable without arguments as a command.
template <typename F>
auto Guarded(F f)
{
  return [f = std::move(f)]() mutable { RunCommand([&f] { f(); }); };
}

// A slot that runs a member function as a command, with the signal's arguments it takes.
template <typename T, typename Base, typename... Args>
auto Guarded(T *object, void (Base::*method)(Args...))
{
  return [object, method](Args... args) { RunCommand([&] { (object->*method)(args...); }); };
}
