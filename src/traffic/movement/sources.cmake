list(APPEND GW_TRAFFIC_SOURCES movement/VehicleMovementController.cpp movement/DummyMovementController.cpp
     movement/VehicleManager.cpp)
