#include "ui/native/mail_sender.h"

#include "engine/net/url_query.h"
#include "platform/url_opener.h"

namespace hm {

std::string MailSender::MyEscapeURL(std::string_view text) {
    return engine::UrlEscape(text);
}

std::string MailSender::MailUrl(std::string_view email, std::string_view subject,
                                std::string_view body) {
    std::string url = "mailto:";
    url += email;
    url += "?subject=";
    url += MyEscapeURL(subject);
    url += "&body=";
    url += MyEscapeURL(body);
    return url;
}

void MailSender::SendMail(const std::string& email, const std::string& subject,
                          const std::string& body) {
    platform::UrlOpener::Open(MailUrl(email, subject, body));
}

}  // namespace hm
