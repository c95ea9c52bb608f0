#include "lines/certificados/frm_certificado.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/frm_cert_consulta.h"
#include "lines/certificados/impresion_cert.h"
#include "sales/guardar_venta.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <limits>

namespace morvel {

namespace {

struct DefCampo {
    const char* columna;
    const char* objeto;
    const char* etiqueta;
    bool oculto;
};

const DefCampo definicion[] = {
    {"empresa", "txtEmpresa", "Nombre Empresa", false},
    {"nro_cert", "txtnroCert", "Nro. Certificado", false},
    {"fecha_emision", "DtpFechaEmision", "Fecha Emisión", false},
    {"factura1", "txtFactura1", "Factura 1", false},
    {"fecha_factura", "dtpFechaFactura1", "Fecha", false},
    {"placa", "txtPlaca", "Placa", false},
    {"marca", "txtMarca", "Marca", false},
    {"modelo", "txtModelo", "Modelo", false},
    {"ano_fab", "txtAnoFab", "Año Fabricación", false},
    {"serial_niv", "txtSerialNIV", "Serial N.I.V.", false},
    {"ano_mod", "txtAnoMod", "Año Modelo", false},
    {"serial_cha", "txtChasis", "Serial Chasis", false},
    {"serial_mot", "txtMotor", "Serial Motor", false},
    {"serial_car", "txtCarroceria", "Serial Carrocería", false},
    {"clase", "txtClase", "Clase", false},
    {"tipo", "txtTipo", "Tipo", false},
    {"uso", "txtUso", "Uso", false},
    {"servicio", "txtServicio", "Servicio", false},
    {"color_pri", "txtColor1", "Color P", false},
    {"color_sec", "txtColor2", "Color S", false},
    {"nro_puesto", "txtPuesto", "Puestos", false},
    {"drueda", "txtDiametro", "D. Rueda", false},
    {"nro_ejes", "txtEje", "Ejes", false},
    {"peso", "txtPeso", "Peso", false},
    {"cap_carga", "txtCarga", "Carga", false},
    {"tcombustible", "txtCombustible", "Combustible", false},
    {"refeciv", "txtREFECIV", "REFECIV", false},
    {"fecha_finc", "DTPFConvenio", "Fin Convenio", false},
    {"nro_homolo", "txtHomologacion", "Homologación", false},
    {"fec_homolo", "dtpFechaHomologacion", "Fecha Homologación", false},
    {"fecha_acq", "DtpFechaAdq", "Fecha", true},
    {"pto_ent", "txtPE", "Puerto de Entrada", true},
    {"pla_liq_gra", "txtPlanilla", "Planilla Liq. Grav. Nro.", true},
    {"fecha_planilla", "DtpPlanilla", "Fecha", true},
    {"fact_acq", "txtFactAdq", "Factura Adquisición Nro", true},
    {"asig_conc", "txtNombreConc", "Asignado al Concesionario", false},
    {"rif_conc", "txtRifConc", "RIF", false},
    {"propiedad", "txtPropiedad", "Propiedad", false},
    {"consignado", "txtConcesionario", "Concesionario", false},
    {"rif_comp", "txtRifComp", "(Rif / Cédula)Comp.", false},
    {"nom_comp", "txtNombreComp", "Nombre o Razón Social del Comprador", false},
    {"fact_comp", "txtFactComp", "Factura", false},
    {"fecha_comp", "DtpFechaComp", "Fecha", false},
    {"casa_comp", "txtNroCasa", "Casa Nro, Edif.", false},
    {"ave_comp", "txtAvenida", "Avenida, calle, esquina", false},
    {"urb_comp", "txtUrbanizacion", "Urbanización o Barrio", false},
    {"ciu_comp", "txtCiudad", "Ciudad.", false},
    {"dis_comp", "txtDistrito", "Distrito, Municipio", false},
    {"ent_comp", "txtEntFederal", "Entidad Federal", false},
    {"cod_postal", "txtCodPostal", "Código Postal", false},
    {"cod_area", "txtCodA1", "Cod. Área", false},
    {"tel_hab", "txtTelH", "Tlf. Habitación", false},
    {"cod_area2", "txtCodA2", "Cod. Área", false},
    {"tel_trab", "txtTelT", "Tlf. Trabajo", false},
    {"dua", "txtDua", "DUA", true},
    {"fecha_dua", "DtpFechaDua", "Fecha DUA", true},
    {"puerto", "txtPtoEntrada", "Pto. Entrada", true},
};

// The rows of each tab, top to bottom, each field under its label; rows marked hidden are not shown.
struct FilaCampos {
    std::initializer_list<const char*> columnas;
    bool oculta;
};

const FilaCampos filas_empresa[] = {
    {{"empresa", "nro_cert"}, false},
    {{"fecha_emision", "factura1", "fecha_factura"}, false},
    {{"placa", "marca", "modelo"}, false},
    {{"ano_fab", "serial_niv", "ano_mod"}, false},
    {{"serial_cha", "serial_mot", "serial_car"}, false},
    {{"clase", "tipo", "uso", "servicio"}, false},
    {{"color_pri", "color_sec", "nro_puesto", "drueda"}, false},
    {{"nro_ejes", "peso", "cap_carga", "tcombustible"}, false},
    {{"refeciv", "fecha_finc"}, false},
    {{"nro_homolo", "fec_homolo", "fecha_acq"}, false},
    {{"pto_ent", "pla_liq_gra", "fecha_planilla", "fact_acq"}, true},
};

const FilaCampos fila_concesionario = {{"asig_conc", "rif_conc", "propiedad", "consignado"}, false};
const FilaCampos filas_comprador[] = {
    {{"rif_comp", "nom_comp", "fact_comp", "fecha_comp"}, false},
    {{"casa_comp", "ave_comp"}, false},
    {{"urb_comp", "ciu_comp"}, false},
    {{"dis_comp", "ent_comp", "cod_postal"}, false},
    {{"cod_area", "tel_hab", "cod_area2", "tel_trab"}, false},
};
const FilaCampos fila_aduana = {{"dua", "fecha_dua", "puerto"}, true};

const DefCampo& definicion_de(const char* columna)
{
    for (const auto& d : definicion)
        if (qstrcmp(d.columna, columna) == 0)
            return d;
    return definicion[0];
}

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
    SSTab1->addTab(pestanas[0], QStringLiteral("EMPRESA"));
    SSTab1->addTab(pestanas[1], QStringLiteral("DISTRIBUIDOR - CONCESIONARIO"));
    raiz->addWidget(SSTab1);

    cmbContenedor = new QComboBox;
    cmbContenedor->setObjectName(QStringLiteral("cmbContenedor"));
    cmdModelo = new QPushButton(QStringLiteral("Más"));
    cmdModelo->setObjectName(QStringLiteral("cmdModelo"));
    cmdColor1 = new QPushButton(QStringLiteral("Más"));
    cmdColor1->setObjectName(QStringLiteral("cmdColor1"));
    cmdColor2 = new QPushButton(QStringLiteral("Más"));
    cmdColor2->setObjectName(QStringLiteral("cmdColor2"));
    const QHash<QString, QPushButton*> botones{{QStringLiteral("modelo"), cmdModelo},
                                               {QStringLiteral("color_pri"), cmdColor1},
                                               {QStringLiteral("color_sec"), cmdColor2}};
    QVBoxLayout* marcos[2];
    for (int p = 0; p < 2; ++p) {
        auto* marco = new QGroupBox(QStringLiteral("Seleccione"));
        marcos[p] = new QVBoxLayout(marco);
        (new QVBoxLayout(pestanas[p]))->addWidget(marco);
    }
    marcos[0]->addWidget(cmbContenedor);
    // The dealer's own fields are not shown in the dealer variant, which has no tab of its own for them.
    const auto oculto_en_variante = [conc](const QString& columna) {
        return conc && (columna == QLatin1String("rif_conc") || columna == QLatin1String("propiedad") ||
                        columna == QLatin1String("consignado"));
    };
    const auto agregar_fila = [&](QVBoxLayout* marco, const FilaCampos& f) {
        auto* fila = new QHBoxLayout;
        for (const char* c : f.columnas) {
            const DefCampo& d = definicion_de(c);
            const QString columna = QLatin1String(d.columna);
            QWidget* w;
            if (tipo_de(columna) == TipoColumnaCertificado::Fecha) {
                auto* fe = new CajaFecha;
                fe->setCalendarPopup(true);
                preparar_fecha_opcional(fe, sin_fecha);
                fe->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                fe->setDate(sin_fecha);
                w = fe;
            } else {
                auto* t = new QLineEdit;
                // Model and colours change only through their "Más" pickers.
                t->setReadOnly(botones.contains(columna));
                w = t;
            }
            w->setObjectName(QLatin1String(d.objeto));
            campos_.insert(columna, w);
            auto* celda = new QVBoxLayout;
            celda->setSpacing(1);  // each caption close over its field
            auto* etiqueta = new QLabel(QString::fromUtf8(d.etiqueta));
            celda->addWidget(etiqueta);
            auto* campo = new QHBoxLayout;
            campo->addWidget(w, 1);
            if (QPushButton* b = botones.value(columna))
                campo->addWidget(b);
            celda->addLayout(campo);
            fila->addLayout(celda, 1);
            if (d.oculto || f.oculta || oculto_en_variante(columna)) {
                etiqueta->hide();
                w->hide();
            }
        }
        marco->addLayout(fila);
    };
    for (const FilaCampos& f : filas_empresa)
        agregar_fila(marcos[0], f);
    // The company variant names the dealer first; the dealer variant starts with the buyer.
    if (!conc)
        agregar_fila(marcos[1], fila_concesionario);
    for (const FilaCampos& f : filas_comprador)
        agregar_fila(marcos[1], f);
    if (conc)
        agregar_fila(marcos[1], fila_concesionario);
    agregar_fila(marcos[1], fila_aduana);
    marcos[0]->addStretch();
    marcos[1]->addStretch();

    auto* abajo = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar "), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    abajo->addWidget(cmdGuardar);
    abajo->addWidget(cmdEliminar);
    abajo->addWidget(cmdImprimir);
    abajo->addStretch();
    raiz->addLayout(abajo);

    aplicar_estilo_formulario(this);
    certificado_inicial_ = traspaso().documento_certificado;
    if (conc) {
        SSTab1->setCurrentIndex(1);
        SSTab1->setTabVisible(0, false);
        // the hidden tab's fields take no room in this variant's window
        SSTab1->widget(0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    // The catalogues, read once for the life of the form.
    cargar_colores();
    cargar_contenedores();
    cargar_modelos();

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

    cargar_certificados_documento();
}

void FrmCertificado::cargar_colores()
{
    colores_modelo_.clear();
    colores_secundarios_.clear();
    try {
        rs_colores_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_colores_, conexion(), "consultarColorCert", {}, true);
    } catch (const ErrorBD& e) {
        rs_colores_.reset();
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::cargar_contenedores()
{
    cmbContenedor->clear();
    cmbContenedor->addItem(QStringLiteral("(Seleccione Contenedor)"), 0);
    try {
        rs_contenedores_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_contenedores_, conexion(), "consultarContenedorCert", {}, true);
        recorrer(rs_contenedores_.get(), [this](const Recordset& rs) {
            cmbContenedor->addItem(rs.texto(QStringLiteral("nombre")), rs.entero(QStringLiteral("id")));
        });
    } catch (const ErrorBD& e) {
        rs_contenedores_.reset();
        mostrar_advertencia(e.mensaje());
    }
    cmbContenedor->setCurrentIndex(0);
}

void FrmCertificado::cargar_modelos()
{
    try {
        rs_modelos_ = std::make_unique<Recordset>();
        abrir_procedimiento_certificados(*rs_modelos_, conexion(), "consultarMotosCert", {}, true);
    } catch (const ErrorBD& e) {
        rs_modelos_.reset();
        mostrar_advertencia(e.mensaje());
    }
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
            // the typed number to a 16-bit whole number, halves to even ("17,5" is 18)
            int n = 0;
            try {
                if (!t.trimmed().isEmpty())
                    n = numero_tecleado(t, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return false;
            }
            r.valores.insert(columna, n);
            break;
        }
        case TipoColumnaCertificado::Doble: {
            bool ok = true;
            double n = 0;
            if (!t.trimmed().isEmpty())
                ok = leer_numero_regional(t, n);
            if (!ok) {
                mostrar_advertencia(QString(), texto_tipos_no_coinciden());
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
            // numbers in the regional form (decimal comma), as they are typed and read back
            QString t = tipo_de(it.key()) == TipoColumnaCertificado::Doble || es_tipo_numero(v) ? numero_editable(v.toDouble())
                                                                                                : v.toString();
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
        listar_colores_modelo(registro_.entero("idmoto"));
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
    if (ui().pregunta(QString::fromLatin1(kTituloPrograma), QStringLiteral("¿Confirma generar un documento nuevo?")) != Respuesta::Si)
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
    try {
        guardar_certificado();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificado::guardar_certificado()
{
    if (!leer_campos())
        return;
    const QString aviso = validar_certificado(variante_, registro_);
    if (!aviso.isEmpty()) {
        mostrar_advertencia(aviso);
        return;
    }
    registrarCertificado(registro_);
    ui().mensaje(TipoMensaje::Sencillo, QString::fromLatin1(kTituloPrograma), QStringLiteral("Proceso completado con éxito!!"));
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
        registro_.fijar("cap_carga", numero_editable(rs.doble(QStringLiteral("carga"))));
        mostrar_campos();
    });
    // The colours already chosen stay; the pickers offer the new model's.
    listar_colores_modelo(id);
}

void FrmCertificado::listar_colores_modelo(int idmoto)
{
    colores_modelo_.clear();
    colores_secundarios_.clear();
    recorrer(rs_colores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("idmoto")) == idmoto)
            colores_modelo_.append({rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("nombre2"))});
    });
}

void FrmCertificado::aplicar_color1(const QString& nombre)
{
    registro_.fijar("color_pri", nombre);
    if (auto* c1 = qobject_cast<QLineEdit*>(campo(QStringLiteral("color_pri"))))
        c1->setText(nombre);
    colores_secundarios_.clear();
    const int modelo = registro_.entero("idmoto");
    recorrer(rs_colores_.get(), [&](const Recordset& rs) {
        if (rs.entero(QStringLiteral("idmoto")) != modelo || rs.texto(QStringLiteral("nombre")) != nombre)
            return;
        // The colour keeps its model by the row's id.
        registro_.fijar("idcolor", rs.entero(QStringLiteral("id")));
        const QString n2 = rs.texto(QStringLiteral("nombre2"));
        if (n2.trimmed().isEmpty())
            return;
        colores_secundarios_ = QStringList{n2};
        if (variante_ == VarianteCertificado::Concesionario)
            aplicar_color2(n2);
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

namespace {

// Column widths of the pick list, given in twips (1/1440 inch).
int ancho_twips(const QWidget* w, int twips)
{
    return twips * w->logicalDpiX() / 1440;
}

}  // namespace

void FrmCertificado::elegir_color1()
{
    valor_consulta_certificado().clear();
    FrmCertConsulta lista(this);
    lista.Lista->setHeaderLabels({QStringLiteral("Color 1"), QStringLiteral("Color 2")});
    lista.Lista->setColumnWidth(0, ancho_twips(&lista, 2000));
    lista.Lista->setColumnWidth(1, ancho_twips(&lista, 2000));
    for (const auto& [primero, segundo] : colores_modelo_)
        lista.agregar(primero, segundo);
    ui().ejecutar_modal(lista);
    if (!valor_consulta_certificado().isEmpty())
        aplicar_color1(valor_consulta_certificado());
}

void FrmCertificado::elegir_color2()
{
    valor_consulta_certificado().clear();
    FrmCertConsulta lista(this);
    lista.Lista->setColumnWidth(0, ancho_twips(&lista, 3000));
    lista.Lista->setColumnHidden(1, true);
    for (const QString& nombre : colores_secundarios_)
        lista.agregar(nombre, nombre);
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
