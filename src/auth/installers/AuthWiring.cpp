/*
 * Registers the sign-in feature's classes with the dependency container, in separate steps so that
 * a composition root can run each one in the scope that suits it. Most steps just record bindings
 * and leave construction to the container. InstallApprovalCanvas differs: it resolves Application
 * and instantiates a template on the spot, so whatever its views need has to be bound before it
 * runs.
 */
#include "auth/installers/AuthWiring.h"

#include "app/utils/ServiceKitDependencyInitializer.h"
#include "auth/clients/AuthClient.h"
#include "auth/clients/FirebaseAuthWrapper.h"
#include "auth/clients/ProfileClient.h"
#include "auth/controllers/AccountSignOut.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/AuthNotificationController.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/controllers/WalletController.h"
#include "auth/converters/ProfileConverter.h"
#include "auth/factories/AccountModals.h"
#include "auth/installers/AuthInstallers.h"
#include "auth/models/AuthUserModel.h"
#include "auth/models/AvatarModel.h"
#include "auth/models/LiteProfileModel.h"
#include "auth/models/SignedInUser.h"
#include "backend/installers/StartupSlices.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/signin/SignInService.h"
#include "ui/factories/ItemFactory.h"

namespace Trelk::Core::inline Installers::AuthWiring {

void InstallTransport(Container& container) {
    container.Bind<AuthClient>().Eager();
}

void InstallProjectServices(Container& container) {
    container.Bind<AuthUserModel>();
    container.Bind<SignInService>();
    // The instance comes from a factory class, not from a constructor that the container could
    // call, so it is bound through a function. That function resolves from the container it is
    // handed.
    container.BindFactory<IFirebaseAuthWrapper>([](Container& from) {
        return FirebaseAuthFactory::CreateInstance(from.Resolve<SignInService>(),
                                                   from.Resolve<ServiceKitDependencyInitializer>());
    });
    container.Bind<AuthController>();
    container.Bind<BlockchainAccountService>().Eager();
}

void InstallApprovalCanvas(Container& container) {
    Template("auth/ApprovalCanvas").Instantiate(container, container.Resolve<Application>().Persistent());
}

void InstallConverters(Container& container) {
    container.Bind<ProfileConverter>().As<IProfileConverter>();
}

void InstallModels(Container& container) {
    container.Bind<LiteProfileModel>();
    // SignedInUser holds a reference to AuthUserModel, so InstallProjectServices must have bound
    // that model where this container can reach it.
    container.Bind<SignedInUser>().As<ISignedInUser>();
}

void InstallClients(Container& container) {
    container.Bind<ProfileClient>();
}

void InstallStartupSlices(Container& container) {
    // The slice contributes the query fragment and the reader consumes the "profile" part of the
    // answer. The two belong together: a field added to the fragment has no effect until
    // UpdateProfileFromAccount reads it.
    AddStartupSlices(
        container,
        {
            .Slices = {{StartupQuery::Account, 13, ProfileClient::PlayerProfileFragment()}},
            .Readers =
                {{StartupAnswer::State, 14, "profile", {}, ReadAccount(&ProfileClient::UpdateProfileFromAccount)}},
        });
}

void InstallControllers(Container& container) {
    container.Bind<WalletController>();
    container.Bind<AuthNotificationController>();
    container.Bind<AccountModals>().As<IAccountModals>();
    container.Bind<AccountSignOut>().As<IAccountSignOut>();
}

void InstallFactories(Container& container) {
    AddItemRenderer(container, ItemRenderer::For<AvatarModel>(Template("auth/AvatarItem")));
    AvatarInstaller::InstallBindings(container);
    LinkedServicesInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::AuthWiring
