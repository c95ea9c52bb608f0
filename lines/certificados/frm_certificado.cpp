#include "lines/certificados/frm_certificado.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/frm_cert_consulta.h"
#include "lines/certificados/impresion_cert.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

struct DefCampo {
    const char* columna;
    const char* objeto;
    const char* etiqueta;
    int pestana;  // 0 vehicle and papers, 1 dealer and buyer
    bool oculto;
};

const DefCampo definicion[] = {
    {"empresa", "txtEmpresa", "Nombre Empresa", 0, false},
    {"nro_cert", "txtnroCert", "Nro. Certificado", 0, false},
    {"fecha_emision", "DtpFechaEmision", "Fecha Emisión", 0, false},
    {"factura1", "txtFactura1", "Factura 1", 0, false},
    {"fecha_factura", "dtpFechaFactura1", "Fecha", 0, false},
    {"placa", "txtPlaca", "Placa", 0, false},
    {"marca", "txtMarca", "Marca", 0, false},
    {"modelo", "txtModelo", "Modelo", 0, false},
    {"ano_fab", "txtAnoFab", "Año Fabricación", 0, false},
    {"serial_niv", "txtSerialNIV", "Serial N.I.V.", 0, false},
    {"ano_mod", "txtAnoMod", "Año Modelo", 0, false},
    {"serial_cha", "txtChasis", "Serial Chasis", 0, false},
    {"serial_mot", "txtMotor", "Serial Motor", 0, false},
    {"serial_car", "txtCarroceria", "Serial Carrocería", 0, false},
    {"clase", "txtClase", "Clase", 0, false},
    {"tipo", "txtTipo", "Tipo", 0, false},
    {"uso", "txtUso", "Uso", 0, false},
    {"servicio", "txtServicio", "Servicio", 0, false},
    {"color_pri", "txtColor1", "Color P", 0, false},
    {"color_sec", "txtColor2", "Color S", 0, false},
    {"nro_puesto", "txtPuesto", "Puestos", 0, false},
    {"drueda", "txtDiametro", "D. Rueda", 0, false},
    {"nro_ejes", "txtEje", "Ejes", 0, false},
    {"peso", "txtPeso", "Peso", 0, false},
    {"cap_carga", "txtCarga", "Carga", 0, false},
    {"tcombustible", "txtCombustible", "Combustible", 0, false},
    {"refeciv", "txtREFECIV", "REFECIV", 0, false},
    {"fecha_finc", "DTPFConvenio", "Fin Convenio", 0, false},
    {"nro_homolo", "txtHomologacion", "Homologación", 0, false},
    {"fec_homolo", "dtpFechaHomologacion", "Fecha Homologación", 0, false},
    {"fecha_acq", "DtpFechaAdq", "Fecha", 0, true},
    {"pto_ent", "txtPE", "Puerto de Entrada", 0, true},
    {"pla_liq_gra", "txtPlanilla", "Planilla Liq. Grav. Nro.", 0, true},
    {"fecha_planilla", "DtpPlanilla", "Fecha", 0, true},
    {"fact_acq", "txtFactAdq", "Factura Adquisición Nro", 0, true},
    {"asig_conc", "txtNombreConc", "Asignado al Concesionario", 1, false},
    {"rif_conc", "txtRifConc", "RIF", 1, false},
    {"propiedad", "txtPropiedad", "Propiedad", 1, false},
    {"consignado", "txtConcesionario", "Concesionario", 1, false},
    {"rif_comp", "txtRifComp", "(Rif / Cédula)Comp.", 1, false},
    {"nom_comp", "txtNombreComp", "Nombre o Razón Social del Comprador", 1, false},
    {"fact_comp", "txtFactComp", "Factura", 1, false},
    {"fecha_comp", "DtpFechaComp", "Fecha", 1, false},
    {"casa_comp", "txtNroCasa", "Casa Nro, Edif.", 1, false},
    {"ave_comp", "txtAvenida", "Avenida, calle, esquina", 1, false},
    {"urb_comp", "txtUrbanizacion", "Urbanización o Barrio", 1, false},
    {"ciu_comp", "txtCiudad", "Ciudad.", 1, false},
    {"dis_comp", "txtDistrito", "Distrito, Municipio", 1, false},
    {"ent_comp", "txtEntFederal", "Entidad Federal", 1, false},
    {"cod_postal", "txtCodPostal", "Código Postal", 1, false},
    {"cod_area", "txtCodA1", "Cod. Área", 1, false},
    {"tel_hab", "txtTelH", "Tlf. Habitación", 1, false},
    {"cod_area2", "txtCodA2", "Cod. Área", 1, false},
    {"tel_trab", "txtTelT", "Tlf. Trabajo", 1, false},
    {"dua", "txtDua", "DUA", 1, true},
    {"fecha_dua", "DtpFechaDua", "Fecha DUA", 1, true},
    {"puerto", "txtPtoEntrada", "Pto. Entrada", 1, true},
};

const QDate sin_fecha(1900, 1, 1);

TipoColumnaCertificado tipo_de(const QString& columna)
{
    for (const auto& c : columnas_certificado())
        if (columna == QLatin1String(c.nombre))
            return c.tipo;
    return TipoColumnaCertificado::Texto;
}

// Calls f with every row of a catalogue kept by the form, from the first.
template <class F>
void recorrer(Recordset* rs, F f)
{
    if (!rs || !rs->abierto())
        return;
    for (rs->primero(); !rs->eof(); rs->siguiente())
        f(*rs);
}

}  // namespace

FrmCertificado::~FrmCertificado() = default;

FrmCertificado::FrmCertificado(VarianteCertificado variante, QWidget* padre) : QDialog(padre), variante_(variante)
{
    const bool conc = variante == VarianteCertificado::Concesionario;
    setObjectName(conc ? QStringLiteral("FrmCertificadoConc") : QStringLiteral("FrmCertificado"));
    setWindowTitle(conc ? QStringLiteral("DISTRIBUIDOR - CONCESIONARIO") : QStringLiteral("Certificado"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    cmbCertificado = new QComboBox(this);
    cmbCertificado->setObjectName(QStringLiteral("cmbCertificado"));
    cmdNuevo = new QPushButton(QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdConsulta = new QPushButton(QStringLiteral("Consultar"), this);
    cmdConsulta->setObjectName(QStringLiteral("cmdConsulta"));
    cmdConsulta->setToolTip(QStringLiteral("Busca certificados en un periodo seleccionado"));
    arriba->addWidget(cmbCertificado, 1);
    arriba->addWidget(cmdNuevo);
    arriba->addWidget(cmdConsulta);
    raiz->addLayout(arriba);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QWidget* pestanas[2] = {new QWidget, new QWidget};
    QGridLayout* rejillas[2] = {new QGridLayout(pestanas[0]), new QGridLayout(pestanas[1])};
    SSTab1->addTab(pestanas[0], QStringLiteral("EMPRESA"));
    SSTab1->addTab(pestanas[1], QStringLiteral("DISTRIBUIDOR - CONCESIONARIO"));
    raiz->addWidget(SSTab1);

    cmbContenedor = new QComboBox;
    cmbContenedor->setObjectName(QStringLiteral("cmbContenedor"));
    rejillas[0]->addWidget(cmbContenedor, 0, 0, 1, 4);
    cmdModelo = new QPushButton(QStringLiteral("Más"));
    cmdModelo->setObjectName(QStringLiteral("cmdModelo"));
    cmdColor1 = new QPushButton(QStringLiteral("Más"));
    cmdColor1->setObjectName(QStringLiteral("cmdColor1"));
    cmdColor2 = new QPushButton(QStringLiteral("Más"));
    cmdColor2->setObjectName(QStringLiteral("cmdColor2"));
    auto* mas = new QHBoxLayout;
    mas->addWidget(cmdModelo);
    mas->addWidget(cmdColor1);
    mas->addWidget(cmdColor2);
    rejillas[0]->addLayout(mas, 1, 0, 1, 4);
    int fila[2] = {2, 0};
    int col[2] = {0, 0};
    for (const auto& d : definicion) {
        const QString columna = QLatin1String(d.columna);
        QWidget* w;
        if (tipo_de(columna) == TipoColumnaCertificado::Fecha) {
            auto* f = new QDateEdit;
            f->setCalendarPopup(true);
            f->setMinimumDate(sin_fecha);
            f->setSpecialValueText(QStringLiteral(" "));
            f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            f->setDate(sin_fecha);
            w = f;
        } else {
            auto* t = new QLineEdit;
            if (columna == QLatin1String("modelo") || columna == QLatin1String("color_pri") ||
                columna == QLatin1String("color_sec"))
                t->setReadOnly(true);
            w = t;
        }
        w->setObjectName(QLatin1String(d.objeto));
        campos_.insert(columna, w);
        auto* etiqueta = new QLabel(QString::fromUtf8(d.etiqueta));
        const int p = d.pestana;
        rejillas[p]->addWidget(etiqueta, fila[p], col[p]);
        rejillas[p]->addWidget(w, fila[p], col[p] + 1);
        col[p] += 2;
        if (col[p] >= 6) {
            col[p] = 0;
            ++fila[p];
        }
        if (d.oculto || (conc && (columna == QLatin1String("rif_conc") || columna == QLatin1String("propiedad") ||
                                  columna == QLatin1String("consignado")))) {
            etiqueta->hide();
            w->hide();
        }
    }

    auto* abajo = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar "), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    abajo->addWidget(cmdGuardar);
    abajo->addWidget(cmdEliminar);
    abajo->addWidget(cmdImprimir);
    abajo->addStretch();
    abajo->addWidget(cmdSalir);
    raiz->addLayout(abajo);

    aplicar_estilo_formulario(this);
    certificado_inicial_ = traspaso().documento_certificado;
    if (conc) {
        SSTab1->setCurrentIndex(1);
        SSTab1->setTabVisible(0, false);
    }

    // The catalogues, read once.
    try {
        rs_colores_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_colores_, conexion(), "consultarColorCert", {}, true);
        rs_contenedores_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_contenedores_, conexion(), "consultarContenedorCert", {}, true);
        cmbContenedor->addItem(QStringLiteral("(Seleccione Contenedor)"), 0);
        recorrer(rs_contenedores_.get(), [this](const Recordset& rs) {
            cmbContenedor->addItem(rs.texto(QStringLiteral("nombre")), rs.entero(QStringLiteral("id")));
        });
        rs_modelos_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_modelos_, conexion(), "consultarMotosCert", {}, true);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }

    connect(cmbCertificado, &QComboBox::activated, this, [this] { cargar_certificado(); });
    connect(cmbContenedor, &QComboBox::activated, this, [this](int i) { aplicar_contenedor(cmbContenedor->itemData(i).toInt()); });
    connect(cmdNuevo, &QPushButton::clicked, this, [this] { nuevo(); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { guardar(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { eliminar(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(cmdConsulta, &QPushButton::clicked, this, [this] { consultar(); });
    connect(cmdModelo, &QPushButton::clicked, this, [this] { elegir_modelo(); });
    connect(cmdColor1, &QPushButton::clicked, this, [this] { elegir_color1(); });
    connect(cmdColor2, &QPushButton::clicked, this, [this] { elegir_color2(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);

    cargar_certificados_documento();
}

bool FrmCertificado::leer_campos()
{
    Certificado r = registro_;
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        const QString& columna = it.key();
        if (auto* f = qobject_cast<QDateEdit*>(it.value())) {
            r.valores.insert(columna, f->date() == sin_fecha ? QDate() : f->date());
            continue;
        }
        const QString t = static_cast<QLineEdit*>(it.value())->text();
        switch (tipo_de(columna)) {
        case TipoColumnaCertificado::Entero: {
            bool ok = true;
            const int n = t.trimmed().isEmpty() ? 0 : t.trimmed().toShort(&ok);
            if (!ok) {
                mostrar_advertencia(QStringLiteral("El valor \"") + t + QStringLiteral("\" no es un número válido"));
                return false;
            }
            r.valores.insert(columna, n);
            break;
        }
        case TipoColumnaCertificado::Doble: {
            bool ok = true;
            const double n = t.trimmed().isEmpty() ? 0 : QLocale().toDouble(t.trimmed(), &ok);
            if (!ok) {
                mostrar_advertencia(QStringLiteral("El valor \"") + t + QStringLiteral("\" no es un número válido"));
                return false;
            }
            r.valores.insert(columna, n);
            break;
        }
        default:
            r.valores.insert(columna, columna == QLatin1String("cap_carga") && t.trimmed().isEmpty() ? QStringLiteral("0") : t);
        }
    }
    registro_ = r;
    return true;
}

void FrmCertificado::mostrar_campos()
{
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        const QVariant v = registro_.valores.value(it.key());
        if (auto* f = qobject_cast<QDateEdit*>(it.value())) {
            const QDate d = v.toDate();
            f->setDate(d.isValid() && d.year() != 1900 ? d : sin_fecha);
        } else {
            QString t = tipo_de(it.key()) == TipoColumnaCertificado::Doble ? QLocale().toString(v.toDouble()) : v.toString();
            if (it.key() == QLatin1String("fact_acq"))
                t = t.trimmed();
            static_cast<QLineEdit*>(it.value())->setText(t);
        }
    }
}

void FrmCertificado::cargar_certificados_documento()
{
    cmbCertificado->clear();
    cmbCertificado->addItem(QStringLiteral("(Seleccione)"));
    try {
        const Traspaso& t = traspaso();
        for (const QString& id : certificados_documento(t.documento_tipo, t.documento_numero.trimmed().toLongLong(), certificado_inicial_))
            cmbCertificado->addItem(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    cmbCertificado->setCurrentIndex(0);
    cargar_certificado();
}

void FrmCertificado::cargar_certificado()
{
    const int i = cmbCertificado->currentIndex();
    const QString anterior = traspaso().documento_certificado;
    traspaso().documento_certificado = i <= 0 ? certificado_inicial_ : cmbCertificado->currentText();
    try {
        const auto c = consultarCertificado(traspaso().documento_certificado);
        if (!c) {
            leer_campos();
            return;
        }
        registro_ = *c;
        const int plantilla = registro_.entero("plantilla");
        const int pos = plantilla > 0 ? cmbContenedor->findData(plantilla) : -1;
        if (pos >= 0)
            cmbContenedor->setCurrentIndex(pos);
        mostrar_campos();
        aplicar_color1(registro_.texto("color_pri"));
    } catch (const ErrorBD& e) {
        traspaso().documento_certificado = anterior;
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::nuevo()
{
    if (ui().pregunta(QStringLiteral("Morvel"), QStringLiteral("¿Confirma generar un documento nuevo?")) != Respuesta::Si)
        return;
    const Traspaso& t = traspaso();
    try {
        const QString id = crear_certificado(t.documento_tipo, t.documento_numero.trimmed().toLongLong(),
                                             {t.documento_tipo_pago, t.documento_cliente, t.documento_cliente_nombre,
                                              t.documento_cliente_direccion});
        if (id.isEmpty())
            return;
        cmbCertificado->addItem(id);
        cmbCertificado->setCurrentIndex(cmbCertificado->count() - 1);
        cargar_certificado();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::guardar()
{
    const QString cinta = aviso_cinta_certificado(variante_, registro_.entero("nro_cinta"), false);
    if (!cinta.isEmpty()) {
        mostrar_advertencia(cinta);
        return;
    }
    if (!leer_campos())
        return;
    const QString aviso = validar_certificado(variante_, registro_);
    if (!aviso.isEmpty()) {
        mostrar_advertencia(aviso);
        return;
    }
    try {
        registrarCertificado(registro_);
        ui().mensaje(TipoMensaje::Informacion, QStringLiteral("Morvel"), QStringLiteral("Proceso completado con éxito!!"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::eliminar()
{
    const QString cinta = aviso_cinta_certificado(variante_, registro_.entero("nro_cinta"), true);
    if (!cinta.isEmpty()) {
        mostrar_advertencia(cinta);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el certificado?")))
        return;
    try {
        eliminarCertificado(traspaso().documento_certificado);
        close();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::aplicar_contenedor(int id)
{
    if (id <= 0 || !leer_campos())
        return;
    recorrer(rs_contenedores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("id")) != id)
            return;
        registro_.fijar("plantilla", id);
        registro_.fijar("empresa", rs.texto(QStringLiteral("empresa")));
        registro_.fijar("factura1", rs.texto(QStringLiteral("factura1")));
        registro_.fijar("fecha_emision", rs.fecha(QStringLiteral("fecha_emision")));
        registro_.fijar("fecha_factura", rs.fecha(QStringLiteral("fecha_emision")));
        registro_.fijar("refeciv", rs.texto(QStringLiteral("refeciv")));
        registro_.fijar("nro_homolo", rs.texto(QStringLiteral("Homologacion")));
        registro_.fijar("fec_homolo", rs.fecha(QStringLiteral("f_homologacion")));
        registro_.fijar("fecha_finc", rs.fecha(QStringLiteral("f_convenio")));
        registro_.fijar("pto_ent", rs.texto(QStringLiteral("puerto_entrada_txt")));
        registro_.fijar("puerto", rs.texto(QStringLiteral("puerto_entrada")));
        registro_.fijar("dua", rs.texto(QStringLiteral("dua")));
        registro_.fijar("fecha_dua", rs.fecha(QStringLiteral("f_dua")));
        mostrar_campos();
    });
}

void FrmCertificado::aplicar_modelo(int id)
{
    if (id <= 0 || !leer_campos())
        return;
    recorrer(rs_modelos_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("id")) != id)
            return;
        registro_.fijar("idmoto", id);
        for (const auto& [col, cat] : {std::pair{"marca", "marca"}, {"modelo", "modelo"}, {"clase", "clase"}, {"tipo", "tipo"},
                                       {"uso", "uso"}, {"servicio", "servicio"}, {"tcombustible", "combustible"}})
            registro_.fijar(col, rs.texto(QLatin1String(cat)));
        registro_.fijar("nro_puesto", rs.entero(QStringLiteral("puestos")));
        registro_.fijar("drueda", rs.entero(QStringLiteral("diametro")));
        registro_.fijar("nro_ejes", rs.entero(QStringLiteral("ejes")));
        registro_.fijar("peso", rs.doble(QStringLiteral("peso")));
        registro_.fijar("cap_carga", QLocale::c().toString(rs.doble(QStringLiteral("carga"))));
        mostrar_campos();
    });
    aplicar_color1(registro_.texto("color_pri"));
}

void FrmCertificado::aplicar_color1(const QString& nombre)
{
    if (nombre.isEmpty())
        return;
    const int modelo = registro_.entero("idmoto");
    recorrer(rs_colores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("idmoto")) != modelo || rs.texto(QStringLiteral("nombre")) != nombre)
            return;
        // The colour keeps its model by the row's id.
        registro_.fijar("idcolor", rs.entero(QStringLiteral("id")));
        registro_.fijar("color_pri", nombre);
        const QString n2 = rs.texto(QStringLiteral("nombre2"));
        if (variante_ == VarianteCertificado::Concesionario && !n2.trimmed().isEmpty())
            registro_.fijar("color_sec", n2);
        if (auto* c1 = qobject_cast<QLineEdit*>(campo(QStringLiteral("color_pri"))))
            c1->setText(nombre);
        if (auto* c2 = qobject_cast<QLineEdit*>(campo(QStringLiteral("color_sec"))))
            c2->setText(registro_.texto("color_sec"));
    });
}

void FrmCertificado::aplicar_color2(const QString& nombre)
{
    registro_.fijar("color_sec", nombre);
    if (auto* c2 = qobject_cast<QLineEdit*>(campo(QStringLiteral("color_sec"))))
        c2->setText(nombre);
}

void FrmCertificado::elegir_modelo()
{
    valor_consulta_certificado() = QStringLiteral("0");
    FrmCertConsulta lista(this);
    recorrer(rs_modelos_.get(), [&lista](const Recordset& rs) {
        lista.agregar(rs.texto(QStringLiteral("id")), rs.texto(QStringLiteral("modelo")));
    });
    ui().ejecutar_modal(lista);
    const QString v = valor_consulta_certificado();
    if (!v.isEmpty())
        aplicar_modelo(v.toInt());
}

void FrmCertificado::elegir_color1()
{
    valor_consulta_certificado().clear();
    FrmCertConsulta lista(this);
    lista.Lista->setHeaderLabels({QStringLiteral("Color 1"), QStringLiteral("Color 2")});
    const int modelo = registro_.entero("idmoto");
    recorrer(rs_colores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("idmoto")) == modelo)
            lista.agregar(rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("nombre2")));
    });
    ui().ejecutar_modal(lista);
    if (!valor_consulta_certificado().isEmpty())
        aplicar_color1(valor_consulta_certificado());
}

void FrmCertificado::elegir_color2()
{
    valor_consulta_certificado().clear();
    FrmCertConsulta lista(this);
    lista.Lista->setColumnHidden(1, true);
    // The secondary colour offered is the one the model's catalogue pairs with the primary colour.
    const int modelo = registro_.entero("idmoto");
    const QString primero = registro_.texto("color_pri");
    QString segundo;
    recorrer(rs_colores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("idmoto")) == modelo && rs.texto(QStringLiteral("nombre")) == primero &&
            !rs.texto(QStringLiteral("nombre2")).trimmed().isEmpty())
            segundo = rs.texto(QStringLiteral("nombre2"));
    });
    if (!segundo.isEmpty())
        lista.agregar(segundo, segundo);
    ui().ejecutar_modal(lista);
    if (!valor_consulta_certificado().isEmpty())
        aplicar_color2(valor_consulta_certificado());
}

void FrmCertificado::consultar()
{
    close();
    // Opened from the list, which is still open: closing returns to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QLatin1String("FrmCertificados") && w->isVisible())
            return;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCertificados"));
}

void FrmCertificado::imprimir()
{
    // What prints is the certificate as stored, not what the screen holds.
    imprimir_certificado_en_impresora(this, traspaso().documento_certificado, variante_ == VarianteCertificado::Empresa);
}

}  // namespace morvel
