#pragma once
// A set-up data asset: fills a registry with its services. The global registry runs the one loaded
// as "ServiceGlobalSettingSO" (put into Resources as a ServiceSettingSO) when it is created.

class ServiceContainer;

class ServiceSettingSO {
  public:
    virtual ~ServiceSettingSO() = default;
    // Spelled as the set-up assets have always spelled it.
    virtual void Resigter(ServiceContainer& container) = 0;
};
