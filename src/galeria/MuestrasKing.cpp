/*
 * Fills the King section of the gallery sheet with the game's auction, trump, offer and score
 * windows, each put by hand into a state that play would otherwise produce. The windows are
 * independent of one another, and each is filled before it is handed to the gallery.
 */
#include "galeria/MuestrasKing.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "galeria/Galeria.h"
#include "platform/TextField.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"
#include "trickgame/king/UI/Ventana8Nulos.h"
#include "trickgame/king/UI/VentanaSeleccionTriunfoSimple.h"
#include "trickgame/king/UI/VentanaSubastaKing.h"

void MuestrasKing::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("King"));
    auto* subasta = new VentanaSubastaKing();
    subasta->setup(3, 0);
    subasta->mostrar();
    g.celda("VentanaSubastaKing/3", "VentanaSubastaKing · mínimo 3", subasta, QSizeF(420, 200), true);

    auto* triunfo = new VentanaSeleccionTriunfoSimple();
    triunfo->mostrar(true);
    g.celda("VentanaSeleccionTriunfoSimple/nulos", "VentanaSeleccionTriunfoSimple · con negativos", triunfo,
            QSizeF(350, 200), true);

    auto* oferta = new Ventana8Nulos();
    oferta->titulo()->setText(Idioma::getEtiqueta(QStringLiteral("aceptasubasta")));
    // The label holds a % mark that is replaced by the number of the offer, here 5, matching the
    // caption.
    oferta->mensaje()->setText(
        Idioma::reemplazar(Idioma::getEtiqueta(QStringLiteral("ofertabazas")), QStringLiteral("%"), "5"));
    oferta->botonAceptar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("Aceptar")));
    oferta->botonCancelar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("rechazaroferta")));
    oferta->boton8Nulos()->etiquetar(Idioma::getEtiqueta(QStringLiteral("8onulos")));
    g.celda("Ventana8Nulos", "Ventana8Nulos · oferta de 5", oferta, QSizeF(410, 220), true);

    auto* hoja = new TablaPuntajeKing();
    // The sheet is laid out for ten hands before any scores go in; seven are filled, leaving three
    // unplayed.
    hoja->setupFor(10);
    const QVariantList filas[] = {{"-75", "0", "-50", "25", "100", "0", "75"},
                                  {"0", "-100", "0", "-25", "50", "-50", "25"},
                                  {"-25", "0", "-50", "-75", "0", "75", "0"},
                                  {"-50", "-25", "0", "75", "-25", "0", "-25"}};
    // Rows count from 1 but the array from 0, so s = 1 loads filas[0]. Each list holds seven
    // values, matching the 7 passed along with it.
    for (int s = 1; s <= 4; ++s)
        hoja->cargarDatos(7, s, filas[s - 1]);
    hoja->mostrar();
    g.celda("TablaPuntajeKing/10", "TablaPuntajeKing · diez manos, siete jugadas", hoja, QSizeF(470, 460),
            true);
}
