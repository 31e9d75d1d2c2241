/*
 * Checks the mailto links that MailSender builds and the two routes that send them. The link tests
 * need no engine, while the sending tests create a runtime and install the desktop opener first,
 * then read back which links reached the headless host.
 */
#include "ui/native/mail_sender.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"
#include "platform/desktop/desktop_url_opener.h"

namespace hm {
namespace {

TEST(MailSenderTest, SubjectAndBodyAreEscapedWithSpacesAsPercentTwenty) {
    struct Case {
        const char* subject;
        const char* body;
        const char* url;
    };
    // A space becomes %20 and a plus %2B, so the two cannot be confused. Separators such as & and
    // # are escaped to keep a text inside its own field, and é gives two escapes, one for each of
    // its UTF-8 bytes.
    const Case cases[] = {
        {"", "", "mailto:help@example.org?subject=&body="},
        {"Level 12 + hints", "Hi!",
         "mailto:help@example.org?subject=Level%2012%20%2B%20hints&body=Hi%21"},
        {"a&b=c?d#e", "line\nnext",
         "mailto:help@example.org?subject=a%26b%3Dc%3Fd%23e&body=line%0Anext"},
        {"Café", "100%", "mailto:help@example.org?subject=Caf%C3%A9&body=100%25"},
        {"keep-._~", "", "mailto:help@example.org?subject=keep-._~&body="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailSender::MailUrl("help@example.org", c.subject, c.body), c.url) << c.subject;
    EXPECT_EQ(MailSender::MyEscapeURL("a b+c").find('+'), std::string::npos);
}

TEST(MailSenderTest, TheLinkGoesToTheSystemsOpener) {
    engine::HeadlessHost host;
    engine::Runtime runtime(host, {});
    platform::UrlOpener::Set(std::make_shared<desktop::DesktopUrlOpener>());
    MailSender::SendMail("help@example.org", "Hello there", "Version 1.0");
    ASSERT_EQ(host.OpenedUrls().size(), 1u);
    EXPECT_EQ(host.OpenedUrls()[0],
              "mailto:help@example.org?subject=Hello%20there&body=Version%201.0");
}

TEST(MailSenderTest, TheOtherRouteSkipsABlankAddressAndLeavesBlankTextsEmpty) {
    engine::HeadlessHost host;
    engine::Runtime runtime(host, {});
    platform::UrlOpener::Set(std::make_shared<desktop::DesktopUrlOpener>());
    MailSender::OpenMailApp("  ", "Hello", "there");
    EXPECT_TRUE(host.OpenedUrls().empty());
    // The blank subject comes out empty, not as %20, and the mail is still sent.
    MailSender::OpenMailApp("help@example.org", " ", "a+b c");
    ASSERT_EQ(host.OpenedUrls().size(), 1u);
    EXPECT_EQ(host.OpenedUrls()[0], "mailto:help@example.org?subject=&body=a%2Bb%20c");
}

}  // namespace
}  // namespace hm
