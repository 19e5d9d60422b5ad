#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "JmenoUzivatele.h"

TEST(JmenoUzivatele, IsTheAccountOfTheProcess) {
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(tabulon::JmenoUzivatele(), QString::fromLocal8Bit(pw->pw_name));
}
