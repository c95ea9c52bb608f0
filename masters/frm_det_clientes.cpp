#include "masters/frm_det_clientes.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "core/ui/formularios.h"
#include "masters/historial_socios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace morvel {

namespace {

const QString kCorvina = QStringLiteral("Corvina");
const QString kSeccionClientes = QStringLiteral("Clientes");
const QString kClaveDescripcion = QStringLiteral("cDes");

}  // namespace

FrmDetClientes::FrmDetClientes(QWidget* padre)
    : FrmDetSocio(padre) {
    setObjectName(QStringLiteral("FrmDetClientes"));
    setWindowTitle(QStringLiteral("Clientes"));

    QGroupBox* seleccion = crear_seleccion_y_documentos(QStringLiteral("Doble clic para ver la información o agregar un nuevo cliente"));
    crear_boton_articulos();
    cmdCxc = control<QPushButton>(this, QStringLiteral("cmdCxc"));
    cmdCxc->setText(QStringLiteral("CXC NE"));
    cmdCxc->setToolTip(QStringLiteral("CxC Procesos especiales para notas de entrega"));
    cmbWeb = control<QPushButton>(this, QStringLiteral("cmbWeb"));
    cmbWeb->setText(QStringLiteral("Presupuesto WEB"));
    cmbWeb->setToolTip(QStringLiteral("Realiza cotizaciones en formato WEB"));
    ChkDes = control<QCheckBox>(this, QStringLiteral("ChkDes"));
    ChkDes->setText(QStringLiteral("Incluir Descripción en Documentos"));
    crear_hoja_articulos();

    auto* barra_doc = new QHBoxLayout;
    barra_doc->addWidget(cmbSerie);
    barra_doc->addWidget(cmdVer);
    barra_doc->addWidget(cmdArt);
    barra_doc->addWidget(ChkDes);
    barra_doc->addStretch(1);
    barra_doc->addWidget(cmdCxc);
    barra_doc->addWidget(cmbWeb);
    montar_capas(seleccion, barra_doc);

    conectar_listas();
    connect(cmdCxc, &QPushButton::clicked, this, &FrmDetClientes::abrir_cxc_notas_entrega);
    connect(cmbWeb, &QPushButton::clicked, this, &FrmDetClientes::abrir_presupuesto_web);
    connect(ChkDes, &QCheckBox::clicked, this, [this](bool marcado) {
        guardar_ajuste(kCorvina, kSeccionClientes, kClaveDescripcion, marcado ? QStringLiteral("1") : QStringLiteral("0"));
    });

    iniciar_listas(-1, 1);
    const QString des = leer_ajuste(kCorvina, kSeccionClientes, kClaveDescripcion, ChkDes->isChecked() ? 1 : 0).toString();
    ChkDes->setChecked(des.trimmed() == QLatin1String("1"));
    refrescar_vistas();
}

void FrmDetClientes::cargar_socios(Hoja& lista, int clasificacion, const QString& texto) {
    cargar_lista_clientes(lista, clasificacion, texto);
}

void FrmDetClientes::cargar_documentos() {
    // The "(Nuevo)" row names no client: the grid stays empty.
    const bool cliente = fila_activa() >= kPrimeraFilaLista;
    cargar_en_vista(fpFactura, [&] {
        if (cliente)
            cargar_documentos_cliente(*documentos_, celda_activa(4), celda_activa(5), cmbSerie->currentText());
        else
            limpiar_documentos_socio(*documentos_);
    });
}

void FrmDetClientes::cargar_articulos() {
    const bool cliente = fila_activa() >= kPrimeraFilaLista;
    cargar_en_vista(fpReporte, [&] {
        if (cliente)
            cargar_articulos_cliente(*hoja_, celda_activa(4), celda_activa(5), celda_activa(2), ChkDes->isChecked());
        else
            preparar_hoja_articulos_socio(*hoja_, QString());
    });
}

void FrmDetClientes::abrir_ficha(const QString&) { mostrar_formulario_por_nombre(QStringLiteral("FrmCli")); }

void FrmDetClientes::mostrar_documento() {
    Traspaso& t = traspaso();
    t.reporte_origen = false;
    t.reporte_desde_grid = true;
    t.reporte_modo = 0;
    mostrar_formulario_por_nombre(formulario_documento_venta());
}

void FrmDetClientes::abrir_presupuesto_web() {
    // A client record with every field empty: the quote starts without a client.
    traspaso().cliente_texto_agenda = QStringLiteral(";;;;;;;;;;;");
    mostrar_formulario_por_nombre(QStringLiteral("FrmPptoMM"));
}

void FrmDetClientes::abrir_cxc_notas_entrega() { mostrar_formulario_por_nombre(QStringLiteral("FrmCxcNe")); }

}  // namespace morvel
