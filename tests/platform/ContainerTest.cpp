/*
 * Exercises the container's ways of supplying dependencies, the order in which it ends and
 * destroys services, and its error messages, then the signal bus. The probe types write what
 * happens to them into a shared Diary, so an order of events can be compared as one text. Shop
 * needs Store and Store needs the Diary; this chain drives both the shutdown order and the message
 * about a missing binding.
 */
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

#include <gmock/gmock.h>

namespace Trelk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::string Text;
};

struct IHandler {
    virtual ~IHandler() = default;
};

struct Store : Owner, IHandler {
    explicit Store(Diary& diary) : Log(diary) {
        Life().OnEnd([this] { Log.Text += "store-ended "; });
    }
    ~Store() override { Log.Text += "~store "; }

    Diary& Log;
};

struct Shop : IInitializable, IDisposable, IHandler {
    explicit Shop(const Store& store) : Log(store.Log) {}
    ~Shop() override { Log.Text += "~shop "; }
    void Initialize() override { Log.Text += "initialised "; }
    void Dispose() override { Log.Text += "disposed "; }

    Diary& Log;
};

// Declared but never defined or bound, so that IfBound has something to miss.
class Unknown;

struct Customer {
    // The coins come from the caller of Create; the container supplies the other arguments.
    Customer(int coins, const All<IHandler>& handlers, IfBound<Unknown> unknown, Named<Diary, "spare"> spare,
             const std::shared_ptr<Store>& store)
        : Summary(fmt::format("{} {} {} {} {}", coins, handlers.size(), bool(unknown), spare->Text, bool(store))) {}

    std::string Summary;
    Injected<Shop> Favourite;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};
struct Rooster {
    // A plain Rooster argument would need itself to be built first, as Hen and Egg need each
    // other. Lazy puts the lookup off until Rival is used.
    explicit Rooster(Lazy<Rooster> rival) : Rival(rival) {}

    Lazy<Rooster> Rival;
};

TEST(Container, InjectsEveryKindOfDependencyAndEndsServicesBeforeDestroyingThem) {
    Diary diary;
    Container project;
    // The diary lives outside the scene's block, since the services still write to it from their
    // destructors.
    project.BindReference(diary);
    {
        Container scene(&project);
        scene.Bind<Shop>().As<IHandler>();
        scene.Bind<Store>().As<IHandler>();
        scene.BindInstance(std::make_shared<Diary>("blank")).WithId("spare");
        scene.Start();

        const auto customer = scene.Create<Customer>(7);

        // Seven coins, two handlers (Shop and Store), no Unknown, the spare diary's text, and a
        // store.
        EXPECT_EQ(customer->Summary, "7 2 false blank true");
        EXPECT_EQ(&*customer->Favourite, &scene.Resolve<Shop>());
    }
    // Both services are ended before either is destroyed, and Shop goes first each time because it
    // uses Store.
    EXPECT_EQ(diary.Text, "initialised disposed store-ended ~shop ~store ");
}

TEST(Container, TransientsAreFreshAndLazyBreaksACycle) {
    Container container;
    container.Bind<Diary>().Transient();
    container.Bind<Rooster>();

    EXPECT_NE(&container.Resolve<Diary>(), &container.Resolve<Diary>());
    EXPECT_EQ(&*container.Resolve<Rooster>().Rival, &container.Resolve<Rooster>());
}

TEST(Container, NamesTheCulpritOfAMissingBindingAndOfACycle) {
    Container container;
    container.Bind<Shop>();
    container.Bind<Store>();
    container.Bind<Hen>();
    container.Bind<Egg>();

    // No Diary is bound here, so the message spells out the path that led to it.
    EXPECT_THAT([&] { container.Resolve<Shop>(); },
                ThrowsMessage<CompositionError>(HasSubstr("Nothing is bound for Diary: Shop -> Store -> Diary")));
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<CompositionError>(HasSubstr("Hen -> Egg -> Hen")));
}

TEST(SignalBus, DeliversDeclaredSignalsOnly) {
    SignalBus bus;
    bus.Declare<Diary>();
    std::string heard;
    bus.Subscribe<Diary>(Forever(), [&](const Diary& diary) { heard += diary.Text; });

    bus.Fire(Diary{"hello"});

    EXPECT_EQ(heard, "hello");
    // The literal 1.5 is a double, a type that was never declared as a signal.
    EXPECT_THAT([&] { bus.Fire(1.5); }, ThrowsMessage<std::logic_error>(HasSubstr("double")));
}

} // namespace
} // namespace Trelk
