/*
 * Ties the store's batch count to a scope, so early returns close it too.
 */
#include "platform/prefs/settings_batch.h"

namespace pellora {

SettingsBatch::SettingsBatch(SettingsStore& store) : store_(store) { store_.OpenBatch(); }

SettingsBatch::~SettingsBatch() { store_.CloseBatch(); }

}  // namespace pellora
