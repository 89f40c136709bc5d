// The real services come whole: a Services value cannot be made without
// every one of them, and the owner of the real ones fills them all.
#include <gtest/gtest.h>

#include <type_traits>

#include "fakes.h"
#include "platform/desktop/system_services.h"

namespace tess::platform {
namespace {

static_assert(!std::is_default_constructible_v<Services>);

TEST(SystemServices, EveryServiceIsThere) {
  testing::RecordingMessageBoxes messages;
  SystemServices system(messages, QStringLiteral("/opt/lab"));
  const Services& s = system.services();
  EXPECT_EQ(s.messages, &messages);
  EXPECT_TRUE(s.wave && s.midi && s.clock && s.random && s.clipboard && s.timers && s.printers);
  EXPECT_EQ(s.programFolder, QStringLiteral("/opt/lab"));
}

}  // namespace
}  // namespace tess::platform
