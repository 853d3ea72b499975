#pragma once

// The pages that the game can open. Their addresses are settings.
namespace wedding {

/// "PrivacyPolicyUrl", or else the page that ships with the game.
void openPrivacyPolicy();
/// "SequelStoreUrl". Without it nothing opens.
void openSequelStorePage();
/// A search on "StoreHost" for "SequelPackageId". Without both nothing opens.
void openSequelStoreSearch();

}  // namespace wedding
