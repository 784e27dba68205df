#pragma once

#include <optional>
#include <string>

namespace engine {

/// A static method of the app that embeds the game, named as its Java side would name it.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::optional<std::string> argument{};
};

/// The program round the game: a Java app, or the Linux program that stands in for one.
class Host {
public:
    virtual ~Host() = default;

    /// Fire and forget: a method that the host does not have is skipped.
    virtual void call(const HostCall& call) = 0;
    /// Opens the address in the user's browser. A failure is logged.
    virtual void openUrl(const std::string& url);
};

}  // namespace engine
