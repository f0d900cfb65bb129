#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace velmora {

// Runs a command of the window so that an error ends that command with its
// message and the program goes on. Every room runs its handlers through a
// copy of the one the main window makes, which decides how a message is shown.
class CommandGuard {
public:
    CommandGuard() = default;
    explicit CommandGuard(std::function<void(const QString& message)> showError) : showError_(std::move(showError)) {}

    template <class F>
    void operator()(F&& command) const
    {
        try {
            command();
        } catch (const std::exception& e) {
            if (showError_) showError_(QString::fromUtf8(e.what()));
        }
    }

private:
    std::function<void(const QString&)> showError_;
};

} // namespace velmora
