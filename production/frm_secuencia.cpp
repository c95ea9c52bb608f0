#include "production/frm_secuencia.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "production/formulas.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmSecuencia::FrmSecuencia(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmSecuencia"));
    setWindowTitle(QStringLiteral("Posibles Secuencias"));
    auto* capa = new QVBoxLayout(this);
    fpBatch = new VistaHoja(*hoja_, this);
    fpBatch->setObjectName(QStringLiteral("fpBatch"));
    capa->addWidget(fpBatch, 1);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    capa->addWidget(cmdSalir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    aplicar_estilo_formulario(this);
    cargar_secuencias();
}

FrmSecuencia::~FrmSecuencia() = default;

void FrmSecuencia::cargar_secuencias() {
    Hoja& h = *hoja_;
    h.limpiar();
    h.set_columnas(2);
    h.set_titulos_columnas({QStringLiteral("Batch"), QStringLiteral("Descripción")});
    h.set_filas(0);
    try {
        const auto filas = secuencias_produccion(traspaso_produccion().produccion_batch);
        h.set_filas(int(filas.size()));
        int r = 1;
        for (const FilaSecuencia& f : filas) {
            h.escribir_texto(1, r, f.enc_art);
            h.escribir_texto(2, r, f.descripcion);
            ++r;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    bloquear_hoja_reporte(h);
    fpBatch->aplicar_estructura();
}

}  // namespace morvel
