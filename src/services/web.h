#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/service.h"

namespace Services {

/// Whether the text is an http or https address, with no blank or control character in it.
bool IsWebAddress(std::string_view url);

/// HTTP requests in the background, with certificate checks, a time limit and a size limit. Redirects are not followed.
class Web : public Service<Web> {
public:
    struct Request {
        std::string url;
        std::string headerName, headerValue;  ///< Optional. Sent only over https or to this machine.
        float timeoutSeconds = 10;
    };

    struct Reply {
        std::string error;  ///< Empty on success. Never holds the address or the header.
        std::string body;
    };

    virtual void Fetch(Request request, Callback<void(const Reply&)> answer) = 0;

    static std::unique_ptr<Web> MakeLocal();
};

/// The time that the player cannot set: from the server in the settings, or the device's clock when there is none.
class TimeService : public Service<TimeService> {
public:
    /// False when the device knows that it is offline.
    virtual bool IsReachable() const = 0;
    /// Answers with the reply's body, {"code": ..., "message": milliseconds since 1970}, or none after a failure.
    /// The body comes from outside: parse it with care. Give `answer` an owner, so that it lapses with it.
    virtual void RequestTime(Callback<void(std::optional<std::string>)> answer) = 0;

    static std::unique_ptr<TimeService> MakeLocal();
};

}  // namespace Services
