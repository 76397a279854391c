#pragma once

#include <string>
#include <vector>

namespace Trelk::Testing {

// Every test fails on an error that is logged while it runs (a QML warning is one), unless it says so first.

/// The running test must log an error containing `text`, and may log any number of them.
void ExpectLoggedError(std::string text);

/// The running test may log errors containing `text`.
void AllowLoggedError(std::string text);

/// Everything the running test has logged so far, at any level.
std::vector<std::string> LoggedLines();

/// How many of those lines contain `text`.
int TimesLogged(const std::string& text);

/// Forgets the lines logged so far, and the errors among them that the test allows and does not expect, so that a
/// long game holds no more of them than a short one.
void ForgetLoggedLines();

} // namespace Trelk::Testing
