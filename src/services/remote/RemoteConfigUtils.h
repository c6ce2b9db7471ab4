// Reads of the remote-configuration service: records sent as JSON text (members matched by field name),
// and typed values with a default.
#pragma once

#include <string>

#include "platform/data/JsonFields.h"
#include "platform/log/Debug.h"
#include "platform/remote/RemoteConfigService.h"

class RemoteConfigUtils {
 public:
  // The record under `key` and keyExists = true; when the service lacks the key, an empty record and
  // keyExists = false. Text that does not read as the record is reported (file, key, place and reason) and
  // treated as a missing key.
  template <typename T>
  static T GetRemoteJSONValue(const std::string& key, bool& keyExists) {
    keyExists = false;
    const auto text = gw::RemoteConfigService::GetString(key);
    if (!text) return T{};
    T value{};
    const gw::JsonReadOptions lenient{.rejectUnknownFields = false, .resolveRef = nullptr};
    if (auto problem = gw::FromJsonText(*text, value, lenient)) {
      gw::Debug::LogWarning(gw::RemoteConfigService::Describe(key) + " is not a valid record (" + *problem +
                            "); the authored record is kept");
      return T{};
    }
    keyExists = true;
    return value;
  }
  template <typename T>
  static T GetRemoteJSONValue(const std::string& key) {
    bool keyExists = false;
    return GetRemoteJSONValue<T>(key, keyExists);
  }

  static float GetRemoteFloatValue(const std::string& key, float def) {
    return gw::RemoteConfigService::GetFloat(key, def);
  }
  static int GetRemoteIntValue(const std::string& key, int def) {
    return gw::RemoteConfigService::GetInt(key, def);
  }
  static bool GetRemoteBoolValue(const std::string& key, bool def) {
    return gw::RemoteConfigService::GetBool(key, def);
  }
};
