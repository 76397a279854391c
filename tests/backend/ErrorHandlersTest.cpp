/*
 * Checks how failed tasks become error modals: their order, their texts, and what is left to
 * special handlers. A test wraps a task from FailWith with a handler, passes a frame so that the
 * task fails, and then reads the shelf of modals. Handlers come from a builder, can be wrapped to
 * change their texts, and show modals through the factory, which queues ordinary ones. Modals must
 * therefore be closed before the next can be seen.
 */
#include "backend/utils/ErrorHandlers.h"

#include "backend/BackendTest.h"

#include <ios>

namespace Trelk::Core {
namespace {

using namespace testing;

Task<> FailWith(std::exception_ptr error) {
    // Waits a frame before failing, so the handler is attached first and a test can still change
    // things in between.
    co_await NextFrame();
    std::rethrow_exception(error);
}

template <class Exception>
std::exception_ptr Nested(const Exception& exception) {
    // The static type is kept when the copy is made, so handlers have to look inside the aggregate
    // to find it.
    return std::make_exception_ptr(AggregateException({std::make_exception_ptr(exception)}));
}

class ErrorHandlers : public BackendTest {
protected:
    ErrorHandlerBuilder builder{factory};
    std::exception_ptr broken = std::make_exception_ptr(std::runtime_error("It broke"));
};

TEST_F(ErrorHandlers, ModalsAppearOneAtATimeInOrder) {
    const auto first = factory.CreateErrorModal("1", "a");
    const auto second = factory.CreateErrorModal("2", "b");
    // With false as the last argument no modal is queued while another is up; the returned task
    // ends together with the one on screen.
    const auto joined = factory.CreateErrorModal("never", "shown", false);
    // Created while the first modal completes, the third still goes behind the second, which was
    // already waiting.
    first.OnCompleted(Forever(), [&] { factory.CreateErrorModal("3", "c"); });

    EXPECT_THAT(modals.Open(), ElementsAre("1: a"));
    modals.Close();
    EXPECT_THAT(modals.Open(), ElementsAre("2: b"));
    EXPECT_TRUE(joined.IsSucceeded() && !second.IsCompleted());
    modals.Close();
    EXPECT_THAT(modals.Open(), ElementsAre("3: c"));
}

TEST_F(ErrorHandlers, AModalThatGoesWithItsSceneBlocksNothingLater) {
    factory.CreateMaintenanceModeModal([] {});
    const auto queued = factory.CreateErrorModal("old", "a");
    const auto joined = factory.CreateErrorModal("old", "b", false);
    EXPECT_THAT(modals.Open(), ElementsAre("maintenance"));

    modals.Clear();
    // The shelf was emptied without OnClose being raised, so the factory must not go on waiting
    // for the lost modal. What was queued or joined behind it is canceled rather than shown late.
    factory.CreateErrorModal("new", "c");

    EXPECT_THAT(modals.Open(), ElementsAre("new: c"));
    EXPECT_TRUE(queued.IsCanceled() && joined.IsCanceled());
}

TEST_F(ErrorHandlers, TheActionRunsAfterTheModalAndTheCallerStillSeesTheFailure) {
    Lifetime view;
    int actions = 0;
    builder.WithMessage("Failed to start research").SetAction(view, [&] { ++actions; });
    const auto task = WithErrorHandler(FailWith(broken), builder.Create());
    // An empty message counts as none, so the body comes from the failure, worded as an
    // aggregate's message, while the headline is the given one.
    WithErrorHandler(FailWith(broken), builder.WithMessage("").WithHeadline("Oh no").Create());
    // This type of failure gets no modal, which the empty shelf at the end confirms.
    WithErrorHandler(FailWith(std::make_exception_ptr(UnhandledException("Told already"))), builder.Create());
    Pass(1ms);

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THAT(modals.Open(), ElementsAre("std::runtime_error: Failed to start research"));
    EXPECT_EQ(actions, 0);
    modals.Close();
    EXPECT_THAT(modals.Open(), ElementsAre("Oh no: One or more errors occurred. (It broke)"));
    view.End();
    modals.Close();
    // The one run belongs to the first modal. The view has ended by the time the second is closed,
    // so that adds no run.
    EXPECT_EQ(actions, 1);
    EXPECT_THAT(modals.Open(), IsEmpty());
}

TEST_F(ErrorHandlers, AFailureThatOutlivesItsHandlerIsLeftAlone) {
    auto version = std::make_unique<VersionValidationErrorHandler>(builder.GetErrorHandler(), factory);
    const auto task = WithErrorHandler(FailWith(Nested(VersionValidationException("Too old", "2.0"))), *version);
    // The handler is destroyed while the task is still waiting for its frame. The failure must
    // then reach the task's caller without touching the handler or showing a modal.
    version.reset();
    Pass(1ms);

    EXPECT_TRUE(task.IsFaulted());
    std::ignore = task.Failures();
    EXPECT_THAT(modals.Open(), IsEmpty());
}

TEST_F(ErrorHandlers, WithoutAHeadlineEveryFailureIsHeadedByItsTypesFullName) {
    const struct {
        std::exception_ptr failure;
        const char* headline;
    } cases[] = {
        {broken, "std::runtime_error"},
        {std::make_exception_ptr(std::ios_base::failure("No disk")), "std::ios_base::failure"},
        {std::make_exception_ptr(GraphQLException(ErrorCode::FORBIDDEN, "No entry")),
         "Trelk::Core::Utils::GraphQLException"},
        {Nested(std::logic_error("Inside")), "std::logic_error"},
        {std::make_exception_ptr(AggregateException({})), "Trelk::AggregateException"},
        {std::make_exception_ptr(42), "int"},
    };
    for (const auto& failure : cases) {
        WithErrorHandler(FailWith(failure.failure), builder.WithMessage("Body").Create());
        Pass(1ms);
        EXPECT_THAT(modals.Open(), ElementsAre(std::string(failure.headline) + ": Body"));
        modals.Close();
    }
}

// Wrapping a handler gives its modals a text; the outermost wrapper's text wins, and what no wrapper sets comes from
// the failure.
TEST_F(ErrorHandlers, AWrappedHandlerShowsTheOutermostTextsItWasGiven) {
    const auto plain = builder.Create();
    const std::pair<std::shared_ptr<IErrorHandler>, const char*> cases[] = {
        {WithMessage(plain, "Body"), "std::runtime_error: Body"},
        {WithHeadline(plain, "Top"), "Top: One or more errors occurred. (It broke)"},
        {WithHeadline(WithMessage(plain, "Body"), "Top"), "Top: Body"},
        {WithMessage(WithMessage(plain, "Inner"), "Outer"), "std::runtime_error: Outer"},
        {WithHeadline(WithHeadline(plain, "Inner"), "Outer"), "Outer: One or more errors occurred. (It broke)"},
    };
    for (const auto& [handler, shown] : cases) {
        WithErrorHandler(FailWith(broken), handler);
        Pass(1ms);
        EXPECT_THAT(modals.Open(), ElementsAre(shown));
        modals.Close();
    }
    // A missing inner handler is refused when wrapping, not later when a failure arrives.
    EXPECT_THROW(WithMessage(nullptr, "Body"), std::invalid_argument);
    EXPECT_THROW(WithHeadline(nullptr, "Top"), std::invalid_argument);
    EXPECT_THROW(plain->TryToHandle(nullptr).Result(), std::logic_error) << "a missing failure is a caller's mistake";
}

TEST_F(ErrorHandlers, SpecialFailuresAreFoundInsideNestedAggregates) {
    SmartWalletCreationErrorHandler wallet(builder.GetErrorHandler(), factory);
    WithErrorHandler(FailWith(Nested(SmartWalletCreationException("No gas"))), wallet);
    Pass(1ms);
    EXPECT_THAT(modals.Open(), ElementsAre("Smart Wallet Creation Error: No gas"));
    modals.Close();

    VersionValidationErrorHandler version(builder.GetErrorHandler(), factory);
    WithErrorHandler(FailWith(Nested(BadGatewayException())), version);
    Pass(1ms);
    // A failure that the version handler does not know goes on to the handler it was built on,
    // which heads it with the type inside the aggregate.
    EXPECT_THAT(modals.Open(),
                ElementsAre("Trelk::Core::Utils::BadGatewayException: Bad Gateway (502) error occurred"));
    modals.Close();

    WithErrorHandler(FailWith(Nested(VersionValidationException("Too old", "2.0"))), version);
    WithErrorHandler(FailWith(Nested(VersionValidationException("Too old", "2.0"))), version);
    Pass(1ms);
    // Version modals do not queue like ordinary ones: two failures put two on screen at once.
    EXPECT_THAT(modals.Open(), ElementsAre("version", "version"));
}

} // namespace
} // namespace Trelk::Core
