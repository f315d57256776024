// The registry of the player models, and the operations on all of them.
#pragma once

#include <functional>

#include "data/store/AssembleDB.h"
#include "data/store/ServerPlant.h"

namespace Oxbow::DataCenter {

class DataManager : public Object, public IDispatchServlet {
public:
    /// Gets the models by name, or nothing when the download failed.
    using Downloaded = Action<const std::optional<JsonObject>&>;

    static Ref<DataManager> I();

    /// By model name, in the order of creation.
    const Map<std::string, Ref<IAssemble>>& Assembles() const { return _assembles; }
    Ref<IPlantCreator> PlantCreator();
    void SetPlantCreator(Ref<IPlantCreator> creator) { _plantCreator = std::move(creator); }

    /// Registers a new model, by default under its class name. Throws when the name is taken.
    template <class T>
    Ref<T> Create(const std::string& name = "") {
        return Cast<T>(CreateModel(Engine::TypeOf<T>(), name));
    }

    void LoadLocalData();
    void InitLocalDataAll();
    void WriteLocalDataAll();
    void DelLocalDataAll();

    // The upload path to a data server. The game gets its data from the login instead, and never signs in here.

    void SetUrl(const std::string& sURL) { _urlHot = sURL; }
    const std::string& Token() const { return _token; }
    const std::string& UserId() const { return _userId; }
    bool Logined() const override { return _logined; }
    void SignIn(const std::string& token, const std::string& userid);
    void SignOut();

    /// From the server when signed in and it answers, else from the device.
    void LoadData(Action<> callback = {});
    void LoadRemoteData(const JsonObject& data);
    void DequeueEnabled();
    void DequeueDisable();
    void UploadDataAllToRemote();
    void UploadDataAllToRemoteOnce(Action<bool> cbFinish = {});

    Ref<HttpRequest> Post(const std::string& dbName, const Ref<DataInfo>& info, Action<bool> cbFinish) override;
    Ref<HttpRequest> HttpGet(Downloaded cbFinish) { return HttpGet(_token, std::move(cbFinish)); }
    Ref<HttpRequest> HttpGet(const std::string& token, Downloaded cbFinish);

private:
    void WalkRegistry(const std::function<void(IAssemble&)>& visit);

    Ref<DataModel> CreateModel(const Type& type, const std::string& name);
    Ref<HttpRequest> PostBody(const Json& body, Action<bool> cbFinish);

    Map<std::string, Ref<IAssemble>> _assembles;
    Ref<IPlantCreator> _plantCreator;
    std::string _urlHot;
    std::string _token;
    std::string _userId;
    bool _logined = false;
};

}  // namespace Oxbow::DataCenter

using Oxbow::DataCenter::DataManager;
