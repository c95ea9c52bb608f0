#include "logistics/traspaso_transporte.h"

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/ui/controles.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QPushButton>

#include <cmath>

namespace morvel {

int& registro_transporte_id() {
    static int id = 0;
    return id;
}

std::vector<LineaDeduccion>& deducciones_tarifa_ruta() {
    static std::vector<LineaDeduccion> l;
    return l;
}

bool permiso_transporte(int clase) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return false;
    }
    return true;
}

int id_combo(const QComboBox* combo) {
    if (!combo || combo->currentIndex() <= 0) return 0;
    return valor_oculto_combo(combo->currentText()).toInt();
}

double numero_celda(const Hoja& h, int columna, int fila) {
    if (h.tipo(columna, fila) == TipoCelda::Numero || h.es_formula(columna, fila)) return h.numero(columna, fila);
    double v = 0;
    return leer_numero_regional(h.texto(columna, fila).trimmed(), v) ? v : 0;
}

QString monto_transporte(double v) { return formatear_numero(v, empresa().formato_numero); }

void columnas_dos_decimales(Hoja& h, int desde, int hasta) {
    if (h.filas() >= 1) h.modificar_estilo(Rango{desde, 1, hasta, h.filas()}, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
}

QPushButton* boton_imagen(QWidget* padre, const QString& nombre, QStyle::StandardPixmap imagen, const QString& ayuda) {
    QPushButton* b = boton_nombre(padre, nombre, QString());
    b->setIcon(padre->style()->standardIcon(imagen));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ayuda);
    return b;
}

void columnas_montos_vista(VistaHoja* vista, QObject* contexto, int desde, int hasta, bool solo_numeros, int decimales) {
    // 99999999,99 as the nearest double, as a typed "99999999,99" is read
    const double escala = std::pow(10.0, decimales);
    const double limite = (1e8 * escala - 1) / escala;
    for (int c = desde; c <= hasta; ++c) vista->fijar_rango_columna(c, -limite, limite, solo_numeros);
    QObject::connect(vista->modelo(), &ModeloHoja::celda_editada, contexto, [vista, desde, hasta, decimales](int columna, int fila) {
        Hoja& h = vista->hoja();
        if (columna < desde || columna > hasta || h.tipo(columna, fila) != TipoCelda::Numero) return;
        const double n = h.numero(columna, fila);
        if (redondear(n, decimales) != n) h.escribir_numero(columna, fila, redondear(n, decimales));
    });
}

}  // namespace morvel
