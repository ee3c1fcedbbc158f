#pragma once

#include "engine/ui/Window.h"
#include "game/core/InvestmentRecords.h"

namespace game {

class Investment;

/// The investments window. It builds the investments, which run whether or not it is open, and
/// holds the bonuses that they give. Their states are `GlobalVariables::InvestmentStates`.
class InvestmentsHandler : public ui::Window {
public:
    InvestmentsHandler();

    // --- The list ---
    std::vector<Investment*> Investments;
    bool investmentsInstantiated = false;
    /// Null for an unknown name, and until the list stands.
    Investment* FindInvestment(std::string_view name) const;
    /// Waits for the list if need be.
    void StartAdvanceInvestments(float timeToAdvance, bool isTimeTravel);
    /// Writes the save in the next frame, once for all who ask.
    void RequestSave();

    // --- What the running ones do for production ---
    int B1InvestmentPower = 1;
    int B2InvestmentPower = 1;
    int B3InvestmentPower = 1;
    /// In percent.
    float GreenhouseCashBonus = 0;
    float LabCashBonus = 0;
    float BakeryCashBonus = 0;
    /// The running worker investments together; 0.25 for a quarter more.
    double WorkersShare() const;

    // --- The window ---
    engine::Event InvestmentsOpened;
    void OpenInvestments();
    void CloseInvestments();
    /// A category, or 3 for all.
    void FilterInvestments(int type);
    void OnCollectAll();

    // --- Confirming a purchase ---
    engine::Event InvestmentPurchased;
    void OpenInvestmentConfirm(Investment& investment);
    void OnPurchaseConfirm();
    void CloseInvestmentConfirm();

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine InstantiateInvestments();
    engine::Routine AdvanceInvestments(float timeToAdvance, bool isTimeTravel);
    void ReloadTitleData();
    void BuildInvestments();
    /// The cards' widgets are made as the list is first shown, and from then on with each
    /// investment that is built.
    void MakeFaces();
    void SortInvestments();
    void MonitorInvestments();

    static constexpr int allCategories = 3;

    ui::ScrollView& content = Add<ui::ScrollView>("content");
    /// Holds what the filter leaves out; never shown.
    ui::Canvas& standby = Add<ui::Canvas>("standby");
    ui::Button& collectAllButton = Add<ui::Button>("collectAllButton");

    ui::Window& confirm =
        Add<ui::Window>("InvestmentConfirm", "progression/investments/Confirm", ui::Layer::Popup);
    ui::Text& confirmTitle = confirm.Add<ui::Text>("confirmTitle");
    ui::Image& confirmIcon = confirm.Add<ui::Image>("confirmIcon");
    ui::Text& confirmDescription = confirm.Add<ui::Text>("confirmDescription");
    ui::Button& confirmButton = confirm.Add<ui::Button>("confirmButton");
    engine::Handle<Investment> purchaseConfirmInvestment;

    std::vector<const MagnorClasses::InvestmentState*> workerStates;
    bool WaitForTitleData = false;
    int titledataRetry = 0;
    bool saveRequested = false;
    bool facesWanted = false;
};

} // namespace game
