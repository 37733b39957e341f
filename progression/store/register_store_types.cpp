/*
 * Registers the store's assets and its test purchase sheet with the engine's type registry, each
 * under a name equal to its class name.
 */
#include "progression/store/register_store_types.h"

#include "engine/scene/types.h"
#include "progression/store/iap_pack_configurable.h"
#include "progression/store/iap_system.h"
#include "progression/store/local/local_store.h"
#include "progression/store/purchase_records.h"
#include "progression/store/test_purchase_sheet.h"

namespace tj {

void RegisterStoreTypes(Types& types) {
    types.Asset<IAPSystem>("IAPSystem");
    types.Asset<IAPSystem_Pack>("IAPSystem_Pack");
    types.Asset<IAPSystem_PackConfigurable>("IAPSystem_PackConfigurable");
    types.Asset<PurchasesDataVariable>("PurchasesDataVariable");
    types.Asset<UndeliveredPurchasesVariable>("UndeliveredPurchasesVariable");
    types.Asset<PurchaseSheetEvent>("PurchaseSheetEvent");
    // The sheet is a `Component`, so it goes in through `Component`, unlike the assets above.
    types.Component<UI_TestPurchaseSheet>("UI_TestPurchaseSheet");
}

}  // namespace tj
