/*
 * Builds mail links by joining the address with an escaped subject and body. SendMail passes on
 * whatever it is given, while OpenMailApp first checks for a blank address and empties blank
 * texts.
 */
#include "ui/native/mail_sender.h"

#include "engine/net/url_query.h"
#include "foundation/util/enum_extension.h"
#include "platform/url_opener.h"

namespace hm {

std::string MailSender::MyEscapeURL(std::string_view text) {
    return engine::UrlEscape(text);
}

std::string MailSender::MailUrl(std::string_view email, std::string_view subject,
                                std::string_view body) {
    std::string url = "mailto:";
    // The address goes in unescaped, so it must already be fit for a link.
    url += email;
    url += "?subject=";
    // Escaping keeps the fields apart: a bare "&" in the subject would end it, so "a&b" becomes
    // "a%26b".
    url += MyEscapeURL(subject);
    url += "&body=";
    url += MyEscapeURL(body);
    return url;
}

std::string MailSender::EscapeURL(std::string_view text) {
    // A single space gives an empty text here, where MyEscapeURL would give "%20".
    if (EnumExtension::IsBlank(text)) return {};
    return MyEscapeURL(text);
}

void MailSender::OpenMailApp(const std::string& email, const std::string& subject,
                             const std::string& body) {
    if (EnumExtension::IsBlank(email)) return;
    platform::UrlOpener::Open("mailto:" + email + "?subject=" + EscapeURL(subject) +
                              "&body=" + EscapeURL(body));
}

void MailSender::SendMail(const std::string& email, const std::string& subject,
                          const std::string& body) {
    platform::UrlOpener::Open(MailUrl(email, subject, body));
}

}  // namespace hm
