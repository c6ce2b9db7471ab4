// A remote record: the remote key and the authored local value, replaced by the remote one when the
// service has the key.
#pragma once

#include <string>

#include "platform/log/Debug.h"
#include "platform/scene/Fields.h"
#include "services/remote/RemoteConfigUtils.h"

template <typename T>
struct RemoteConfigJSONWrapper {
  std::string key;
  T value{};

  void GetRemoteValue() {
    bool keyExists = false;
    T remote = RemoteConfigUtils::GetRemoteJSONValue<T>(key, keyExists);
    gw::Debug::Log(key + (keyExists ? "True" : "False"));
    if (keyExists) value = std::move(remote);
  }

  static void Fields(gw::FieldList<RemoteConfigJSONWrapper>& f) {
    f.field("key", &RemoteConfigJSONWrapper::key).field("value", &RemoteConfigJSONWrapper::value);
  }
};
