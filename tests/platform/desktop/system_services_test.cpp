// The real services come whole: a Services value cannot be made without
// every one of them nor changed after, and the owner of the real ones fills
// them all.
#include <gtest/gtest.h>

#include <type_traits>

#include "fakes.h"
#include "platform/desktop/system_services.h"

namespace tess::platform {
namespace {

static_assert(!std::is_default_constructible_v<Services>);

// Fixed when made: no service can be swapped for another.
template <class... Members>
constexpr bool kAllConst = (std::is_const_v<Members> && ...);
static_assert(
    kAllConst<decltype(Services::messages), decltype(Services::wave), decltype(Services::midi),
              decltype(Services::clock), decltype(Services::random), decltype(Services::clipboard),
              decltype(Services::timers), decltype(Services::printers),
              decltype(Services::programFolder)>);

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
