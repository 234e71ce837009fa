// Which login background a login page address selects.
#include <gtest/gtest.h>

#include "edition/LoginBackground.h"
#include "resource.h"

namespace {

TEST(LoginBackground, OnlyAnAddressEndingInTheVersionMarkerGetsTheLargePicture)
{
    struct Case { const wchar_t* url; WORD id; };
    // The marker matches in either case and only at the very end: a further digit or slash, or
    // "=1.3" without the "v", selects the ordinary picture.
    const Case cases[] = {
        {L"http://h/ventmar-client/?v=1.3", IDB_LOGIN_BACKGROUND_LARGE},
        {L"http://h/ventmar-client/?V=1.3", IDB_LOGIN_BACKGROUND_LARGE},
        {L"v=1.3", IDB_LOGIN_BACKGROUND_LARGE},
        {L"V=1.3", IDB_LOGIN_BACKGROUND_LARGE},
        {L"http://h/ventmar-client/?v=1.30", IDB_LOGIN_BACKGROUND},
        {L"http://h/ventmar-client/?v=1.3/", IDB_LOGIN_BACKGROUND},
        {L"", IDB_LOGIN_BACKGROUND},
        {L"=1.3", IDB_LOGIN_BACKGROUND},
        {L"http://127.0.0.1:18417/ventmar-client/", IDB_LOGIN_BACKGROUND},
    };
    // The address is streamed with each failure, so the failing case is named.
    for (const Case& c : cases) {
        EXPECT_EQ(LoginBackgroundId(c.url), c.id) << c.url;
    }
}

} // namespace
