#pragma once

// MailSender opens the player's mail application on a new message (the settings popup's contact
// button) by handing a "mailto:" link to the system's opener.

#include <string>
#include <string_view>

namespace hm {

class MailSender {
public:
    // "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body. If nothing
    // on the device handles mail links, nothing visible happens.
    static void SendMail(const std::string& email, const std::string& subject,
                         const std::string& body);
    static std::string MailUrl(std::string_view email, std::string_view subject,
                               std::string_view body);
    // Percent-escapes everything but letters, digits and "-._~"; a space becomes "%20", never
    // "+", so that mail applications show spaces, and a "+" stays a plus sign.
    static std::string MyEscapeURL(std::string_view text);

    // The same message by the other route, which nothing in the game takes: a blank address
    // opens nothing, and a blank subject or body is left empty.
    static void OpenMailApp(const std::string& email, const std::string& subject,
                            const std::string& body);
    // As MyEscapeURL, with a blank text (empty or white space only) escaping to nothing.
    static std::string EscapeURL(std::string_view text);
};

}  // namespace hm
