#include "support/FormFixture.h"

#include "framework/Numbers.h"
#include "resources/ControlIds.h"

FormFixture::FormFixture(const HandOver& handOver)
{
    folder.Write("beam.dat", std::to_string(handOver.beamType) + " \"" + handOver.units + "\" " +
                                 fw::FormatShortest(handOver.beamHeight) + "\r\n");
    std::string locations;
    for (double location : handOver.locations)
        locations += fw::FormatShortest(location) + "\r\n";
    folder.Write("location.dat", locations);
    if (!handOver.coord.empty())
        folder.Write("coord.dat", handOver.coord);
    doc = std::make_unique<CTendraDoc>(ui, folder.Path());
    view = std::make_unique<CTendraView>(*doc);
    view->OnInitialUpdate();
    ui.Clear();
}

void FormFixture::Type(int row, int column, const std::string& text)
{
    TypeInto(ids::GridCellId(row, column), text);
}

void FormFixture::TypeInto(int controlId, const std::string& text)
{
    view->Controls().UserEditText(controlId, text);
    view->Controls().UserFinishEdit(controlId);
}

const std::string& FormFixture::Text(int controlId) const { return view->Controls().GetText(controlId); }

const std::string& FormFixture::CellText(int row, int column) const
{
    return Text(ids::GridCellId(row, column));
}

bool FormFixture::Shown(int controlId) const { return view->Controls().IsShown(controlId); }
bool FormFixture::Enabled(int controlId) const { return view->Controls().IsEnabled(controlId); }

BareForm::BareForm()
{
    doc = std::make_unique<CTendraDoc>(ui, folder.Path());
    view = std::make_unique<CTendraView>(*doc);
    ui.Clear();
}

bool BareForm::Shown(int row, int column) const { return view->Controls().IsShown(ids::GridCellId(row, column)); }

bool BareForm::Enabled(int row, int column) const
{
    return view->Controls().IsEnabled(ids::GridCellId(row, column));
}
