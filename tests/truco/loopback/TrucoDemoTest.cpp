// The Truco demo as ./scripts/run --demo truco plays it (demo/params.json in the mode the script
// names), headless and without the peer's pauses: the whole hand reaches the views.
#include "ClienteFixture.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

#include <QRegularExpression>

namespace {

class TrucoDemo : public ClienteFixture {
protected:
    LayoutParticularTruco* area() const
    {
        return frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
    }
};

} // namespace

TEST_F(TrucoDemo, theHandPlaysToTheRematchPanel)
{
    EXPECT_TRUE(QRegularExpression("^# modalidad: *([a-z0-9_]+) *([A-Za-z0-9_]+)",
                                   QRegularExpression::MultilineOption)
                    .match(guionDemo("truco"))
                    .hasMatch());
    ASSERT_TRUE(ejecutarDemo("truco")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return area() && area()->trucoBaza()->ultimoGanadorMano(); }));
    ASSERT_TRUE(spin([&] { return area()->trucoBaza()->rondaActual() == 2; }));
    TrucoBaza* baza = area()->trucoBaza();
    EXPECT_EQ(escenas().last(), "MesaScene");
    ASSERT_NE(baza->mazoMuestra(), nullptr);
    EXPECT_EQ(baza->mazoMuestra()->pos(), TrucoBaza::lugarMazo(1, 4).value()) << "the user deals";
    EXPECT_EQ(baza->ultimaAccion().accion, QStringLiteral("Q"));
    const QString chat = frame()->chatMesa()->panel()->campoTexto()->text();
    for (const char* linea : {"Beto Ruiz»  Envido", "Carla Paz»  Son buenas", "Beto Ruiz»  Tengo 27",
                              "Primera ronda", "Segunda ronda", "Beto Ruiz»  Truco"})
        EXPECT_TRUE(chat.contains(QString::fromUtf8(linea))) << linea;
    // The match ends two seconds after the news, on the rematch panel.
    ASSERT_TRUE(spin([&] {
        fx.scheduler.advance(100);
        return frame()->panelGanadorAbandono()->isVisible();
    }));
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), QStringLiteral("revancha"));
}
