list(APPEND GW_TRAFFIC_SOURCES locks/LightLockHandler.cpp locks/LightUnlockKey.cpp)
