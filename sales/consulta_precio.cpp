#include "sales/consulta_precio.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "masters/busqueda_catalogo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

double& precio_articulo_elegido() {
    static double tasa = 0;
    return tasa;
}

ConsultaPrecio consultar_precio_articulo(const QString& texto, bool por_factor, double tasa,
                                         const std::function<void(const ConsultaPrecio&)>& avance) {
    ConsultaPrecio r;
    const auto paso = [&] {
        if (avance) avance(r);
    };
    QString codigo = texto;
    {
        Recordset& rs = sesion().rs_formulario;
        cerrar_recordset(rs);
        rs.abrir(QStringLiteral("SELECT * FROM articulos WHERE codigo = ? OR codigo_barra = ?"), {texto, texto});
        if (!rs.eof()) {
            r.encontrado = true;
            codigo = rs.texto(QStringLiteral("codigo"));
            r.descripcion = rs.texto(QStringLiteral("descripcion"));
            const int nivel = rs.entero(QStringLiteral("sel_precio"));
            static const char* const precios[] = {"precio", "precio2", "precio3", "precio4"};
            static const char* const factores[] = {"factor", "factor2", "factor3", "factor4"};
            if (nivel >= 1 && nivel <= 4)
                r.precio = por_factor ? rs.doble(QString::fromLatin1(factores[nivel - 1])) * tasa
                                      : rs.doble(QString::fromLatin1(precios[nivel - 1]));
            r.con_precio = true;
            paso();
            // (the rate's and the stock's reads fail for the lookup, which tells it once)
            const double porcentaje = leer_porcentaje_iva(rs.texto(QStringLiteral("tipoiva")), hoy());
            r.iva = r.precio * porcentaje / 100;
            r.total = r.precio * (1 + porcentaje / 100);
            if (tasa > 0) r.total_dolar = r.total / tasa;
            r.con_iva = true;
            paso();
        }
        rs.cerrar();
    }
    r.existencia = leer_existencia_articulo_a_fecha(codigo, hoy(), empresa().empresa_almacen);
    r.con_existencia = true;
    paso();
    return r;
}

FrmConsultaPrecio::FrmConsultaPrecio(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmConsultaPrecio"));
    setWindowTitle(QStringLiteral("Consultar Precios"));
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->setToolTip(QStringLiteral("Coloque el código del artículo a consultar"));
    cmdBuscar = new QPushButton(QStringLiteral("..."), this);
    cmdBuscar->setObjectName(QStringLiteral("cmdBuscar"));
    cmdBuscar->setToolTip(QStringLiteral("Visualiza el catálogo de artículos"));
    auto etiqueta = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    lblDescripcion = etiqueta("lblDescripcion");
    lblPrecio = etiqueta("lblPrecio");
    lblIVa = etiqueta("lblIVa");
    lblTotal = etiqueta("lblTotal");
    lblExistencia = etiqueta("lblExistencia");
    lblDolar = etiqueta("lblDolar");
    lblDolar->setText(QStringLiteral("=> Total $"));
    lblTdolar = etiqueta("lblTdolar");
    for (QLabel* l : {lblPrecio, lblIVa, lblTotal, lblExistencia, lblTdolar}) l->setText(QStringLiteral("0,00"));
    auto* g = new QGridLayout(this);
    g->addWidget(txtCodigo, 0, 0, 1, 2);
    g->addWidget(cmdBuscar, 0, 2);
    const std::pair<const char*, QLabel*> filas[] = {{"Descripción", lblDescripcion}, {"Precio", lblPrecio}, {"IVA", lblIVa},
                                                     {"Total", lblTotal},             {"Existencia", lblExistencia}};
    int f = 1;
    for (const auto& [texto, l] : filas) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), this), f, 0);
        g->addWidget(l, f++, 1, 1, 2);
    }
    g->addWidget(lblDolar, f, 0);
    g->addWidget(lblTdolar, f, 1, 1, 2);

    aplicar_estilo_formulario(this);
    try {
        por_factor_ = leer_opcion_empresa(QStringLiteral("factor"));
    } catch (const std::exception&) {
        por_factor_ = false;
    }
    connect(txtCodigo, &QLineEdit::returnPressed, this, [this] { consultar(txtCodigo->text()); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        const QString codigo = buscar_en_catalogo(1, QString());
        if (codigo.isEmpty()) return;
        txtCodigo->setText(codigo);
        txtCodigo->setEnabled(true);
        txtCodigo->setFocus();
        consultar(codigo);
        cmdBuscar->setFocus();
    });
}

void FrmConsultaPrecio::consultar(const QString& texto) {
    const QString m = empresa().formato_numero;
    lblDescripcion->clear();
    for (QLabel* l : {lblPrecio, lblIVa, lblTotal, lblExistencia, lblTdolar}) l->setText(QStringLiteral("0,00"));
    // Each label is written as its value is known: a failure part-way leaves what was written.
    const auto mostrar = [&](const ConsultaPrecio& r) {
        if (r.con_existencia) {
            // the stock as a plain number in the regional form (decimal comma, no thousands separator)
            lblExistencia->setText(numero_editable(r.existencia));
        } else if (r.con_iva) {
            lblIVa->setText(formatear_numero(r.iva, m));
            lblTotal->setText(formatear_numero(r.total, m));
            if (precio_articulo_elegido() > 0) lblTdolar->setText(formatear_numero(r.total_dolar, m));
        } else if (r.con_precio) {
            lblDescripcion->setText(r.descripcion);
            lblPrecio->setText(formatear_numero(r.precio, m));
        }
    };
    try {
        consultar_precio_articulo(texto, por_factor_, precio_articulo_elegido(), mostrar);
    } catch (const ErrorBD& e) {
        cerrar_recordset(sesion().rs_formulario);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void abrir_consulta_precio() {
    precio_articulo_elegido() = tasa_dolar_vigente(QDate(1900, 1, 1));
    FrmConsultaPrecio f;
    ui().ejecutar_modal(f);
}

}  // namespace morvel
