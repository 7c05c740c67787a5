#include "UI/lobby/ListaJugadoresConectados.h"

#include "UI/Idioma.h"
#include "UI/lobby/PanelLobby.h"
#include "config/Servidor.h"
#include "core/lobby/LobbyDelegate.h"
#include "event/DataChangeEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "platform/Services.h"
#include "platform/TextField.h"

ListaJugadoresConectados::ListaJugadoresConectados(platform::View* parent)
    : platform::View(QStringLiteral("listaJugadores"), parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    filas_ = PanelLobby::cuerpo(
        this, QStringLiteral("filas"),
        QRectF(12, PanelLobby::ALTO_TITULO + 6, ANCHO - 24, ALTO - PanelLobby::ALTO_TITULO - 40));
    sala_ = PanelLobby::cuerpo(this, QStringLiteral("sala"), QRectF(12, ALTO - 28, ANCHO - 24, 22));
    Idioma::registrar(this, &ListaJugadoresConectados::etiquetar);
}

ListaJugadoresConectados::~ListaJugadoresConectados()
{
    dejarLista();
}

void ListaJugadoresConectados::dejarLista()
{
    // The list holds its listeners strongly: they go with the list's user.
    if (lista_)
        lista_->removeListenersOf(this);
    lista_ = nullptr;
}

void ListaJugadoresConectados::setDelegate(LobbyDelegate* delegate)
{
    dejarLista();
    delegate_ = delegate;
    lista_ = delegate_ ? delegate_->listaJugadores_lista() : nullptr;
    if (lista_)
        lista_->addEventListener(QString::fromLatin1(DataChangeEvent::DATA_CHANGE), this,
                                 [this](const platform::Event&) { programarDibujo(); });
    programarDibujo();
}

void ListaJugadoresConectados::programarDibujo()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    if (reloj.isPending(dibujo_))
        return;
    dibujo_ = reloj.callLater(
        0, [this] { dibujar(); }, this);
}

QStringList ListaJugadoresConectados::filasVisibles() const
{
    QStringList r;
    for (int i = 0; lista_ && i < lista_->size() && r.size() < FILAS_VISIBLES; ++i)
        if (Jugador* j = lista_->getItem(i))
            r << j->nickname();
    return r;
}

void ListaJugadoresConectados::dibujar()
{
    // Nicknames are other players' texts: plain text only.
    filas_->setText(filasVisibles().join(QLatin1Char('\n')));
    etiquetar();
}

void ListaJugadoresConectados::updateSalas()
{
    etiquetar();
}

void ListaJugadoresConectados::etiquetar()
{
    const int cantidad = lista_ ? lista_->size() : 0;
    titulo_->setText(Idioma::getEtiqueta("jugadoresConectados") + QStringLiteral(" (%1)").arg(cantidad));
    QString sala;
    if (Servidor::configurado()) {
        const QStringList pares = Servidor::salas();
        const int i = Servidor::salaActual().toInt() - 1;
        sala = i >= 0 && 2 * i + 1 < pares.size() ? pares.at(2 * i + 1) : Servidor::salaActual();
    }
    sala_->setText(Idioma::getEtiqueta("sala") + QStringLiteral(": ") + sala);
}
