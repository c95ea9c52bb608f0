#include "lines/certificados/frm_catalogos_cert.h"

#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum class Clase { Texto, Fecha, Activo, Moto };

struct DefCampo {
    const char* columna;
    const char* objeto;
    const char* etiqueta;
    Clase clase;
};

// The columns of an editor's list after "ID".
struct ColumnaLista {
    const char* titulo;
    const char* columna;
    bool fecha = false;
    bool oculta = false;
};

QList<ColumnaLista> columnas_lista(CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Contenedor:
        return {{"Nombre", "nombre"}, {"Factura", "factura1"}, {"Fecha Emisión", "fecha_emision", true}};
    case CatalogoCert::Motos:
        return {{"Modelo", "modelo"}, {"Marca", "marca"}, {"Clase", "clase"}, {"Tipo", "tipo"}};
    case CatalogoCert::Color:
        // "Moto" shows the name of the colour's model.
        return {{"Nombre", "nombre"}, {"Código", "codigo"}, {"Moto", "idmoto"}, {"nombre2", "nombre2", false, true},
                {"idmoto", "idmoto", false, true}};
    case CatalogoCert::Empresa:
        break;
    }
    return {};
}

QList<DefCampo> campos_de(CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Empresa:
        return {{"nombre", "txtEmpresa", "Empresa", Clase::Texto}, {"rif", "txtRif", "Rif", Clase::Texto},
                {"refeciv", "txtRefeciv", "REFECIV", Clase::Texto}, {"ff_refeciv", "fRefeciv", "Fecha fin REFECIV", Clase::Fecha}};
    case CatalogoCert::Contenedor:
        return {{"nombre", "txtContenedor", "Nombre Contenedor", Clase::Texto}, {"empresa", "txtEmpresa", "Empresa", Clase::Texto},
                {"rif", "txtRif", "Rif", Clase::Texto}, {"factura1", "txtFactura", "Factura", Clase::Texto},
                {"fecha_emision", "DtpFecha", "Fecha Emisión", Clase::Fecha}, {"puerto_entrada", "txtPtoEnt", "Puerto Entrada", Clase::Texto},
                {"puerto_entrada_txt", "txtPtoEntTxt", "Puerto Entrada TXT", Clase::Texto}, {"refeciv", "txtRefeciv", "REFECIV", Clase::Texto},
                {"Homologacion", "txtHomologacion", "Homologación", Clase::Texto},
                {"f_homologacion", "dtpFechaH", "Fecha Homologación", Clase::Fecha}, {"dua", "txtDua", "DUA", Clase::Texto},
                {"f_dua", "DtpFechaDua", "Fecha DUA", Clase::Fecha}, {"f_convenio", "DtpFechaConv", "Fecha Convenio", Clase::Fecha},
                {"activo", "cmbActivo", "Activo", Clase::Activo}};
    case CatalogoCert::Motos:
        return {{"marca", "txtMarca", "Marca", Clase::Texto}, {"cod_marca", "txtMarcaTxt", "Cod. Marca", Clase::Texto},
                {"modelo", "txtModelo", "Modelo", Clase::Texto}, {"modelo_txt", "txtModeloTxt", "Modelo TXT", Clase::Texto},
                {"combustible", "txtCombustible", "Combustible", Clase::Texto},
                {"combustible_txt", "txtCombustibleTxt", "Combustible TXT", Clase::Texto},
                {"clase", "txtClase", "Clase ", Clase::Texto}, {"clase_txt", "txtClaseTxt", "Clase TXT", Clase::Texto},
                {"tipo", "txtTipo", "Tipo", Clase::Texto}, {"tipo_txt", "txtTipoTxt", "Tipo TXT", Clase::Texto},
                {"uso", "txtUso", "Uso", Clase::Texto}, {"uso_txt", "txtUsoTxt", "Uso TXT", Clase::Texto},
                {"servicio", "txtServicio", "Servicio", Clase::Texto}, {"servicio_txt", "txtServicioTXT", "Servicio TXT", Clase::Texto},
                {"diametro", "txtDiametro", "Diametro", Clase::Texto}, {"puestos", "txtPuesto", "Puestos", Clase::Texto},
                {"ejes", "txtEje", "Ejes", Clase::Texto}, {"peso", "txtPeso", "Peso", Clase::Texto},
                {"carga", "txtCarga", "Carga", Clase::Texto}, {"activo", "cmbActivo", "Activo", Clase::Activo}};
    case CatalogoCert::Color:
        return {{"nombre", "txtNombre", "Nombre", Clase::Texto}, {"codigo", "txtCodigo", "Código TXT", Clase::Texto},
                {"nombre2", "txtNombre2", "Nombre 2", Clase::Texto}, {"idmoto", "cmbMotores", "Moto ", Clase::Moto}};
    }
    return {};
}

// Every row of the catalogue, active or not, through its query procedure.
void abrir_catalogo(Recordset& rs, CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Empresa: abrir_procedimiento_certificados(rs, conexion(), "consultarCertEmpresa"); return;
    case CatalogoCert::Contenedor: abrir_procedimiento_certificados(rs, conexion(), "consultarCertContenedor", {0}); return;
    case CatalogoCert::Motos: abrir_procedimiento_certificados(rs, conexion(), "consultarCertMotos", {0}); return;
    case CatalogoCert::Color: abrir_procedimiento_certificados(rs, conexion(), "consultarCertColor", {0}); return;
    }
}

}  // namespace

FrmCatalogoCert::FrmCatalogoCert(CatalogoCert catalogo, QWidget* padre) : QDialog(padre), catalogo_(catalogo)
{
    static const char* nombres[] = {"FrmCertEmp", "FrmCertCon", "FrmCertMot", "FrmCertCol"};
    static const char* titulos[] = {"Empresa Certificado", "Configurar Contenedor", "Certificados Motos", "Certificados Colores"};
    setObjectName(QLatin1String(nombres[int(catalogo)]));
    setWindowTitle(QString::fromUtf8(titulos[int(catalogo)]));
    auto* raiz = new QVBoxLayout(this);
    // a long catalogue lays its fields in two columns, so that its list keeps the height
    auto* columnas = new QHBoxLayout;
    auto* formulario = new QFormLayout;
    columnas->addLayout(formulario, 1);
    const auto& definidos = campos_de(catalogo);
    const int por_columna = definidos.size() + 1 > 8 ? (int(definidos.size()) + 2) / 2 : int(definidos.size()) + 1;
    int puestos = 0;
    auto* id = new QLineEdit(QStringLiteral("0"), this);
    id->setObjectName(QStringLiteral("txtId"));
    id->setEnabled(false);
    formulario->addRow(QStringLiteral("ID"), id);
    ++puestos;
    for (const DefCampo& d : definidos) {
        QWidget* w = nullptr;
        switch (d.clase) {
        case Clase::Texto: w = new QLineEdit(this); break;
        case Clase::Fecha: {
            // a stored entry without the date shows none and keeps none when saved again
            auto* f = new CajaFecha(hoy(), this);
            f->setCalendarPopup(true);
            preparar_fecha_opcional(f);
            f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            f->setDate(hoy());
            w = f;
            break;
        }
        case Clase::Activo: {
            auto* c = new QComboBox(this);
            c->addItems({QStringLiteral("No"), QStringLiteral("Si")});
            w = c;
            break;
        }
        case Clase::Moto: {
            auto* c = new QComboBox(this);
            c->addItem(QStringLiteral("(Seleccione)"), 0);
            try {
                Recordset rs;
                abrir_catalogo(rs, CatalogoCert::Motos);
                for (; !rs.eof(); rs.siguiente())
                    c->addItem(rs.texto(QStringLiteral("modelo")), rs.entero(QStringLiteral("id")));
            } catch (const ErrorBD& e) {
                mostrar_advertencia(e.mensaje());
            }
            w = c;
            break;
        }
        }
        w->setObjectName(QLatin1String(d.objeto));
        campos_.insert(QLatin1String(d.columna), w);
        if (puestos++ == por_columna) {
            formulario = new QFormLayout;
            columnas->addLayout(formulario, 1);
        }
        formulario->addRow(QString::fromUtf8(d.etiqueta), w);
    }
    campos_.insert(QStringLiteral("id"), id);
    raiz->addLayout(columnas);
    if (catalogo != CatalogoCert::Empresa) {
        Lista = new QTreeWidget(this);
        Lista->setObjectName(QStringLiteral("Lista"));
        Lista->setRootIsDecorated(false);
        QStringList titulos{QStringLiteral("ID")};
        for (const ColumnaLista& c : columnas_lista(catalogo_))
            titulos << QString::fromUtf8(c.titulo);
        Lista->setHeaderLabels(titulos);
        for (int i = 0; i < columnas_lista(catalogo_).size(); ++i)
            Lista->setColumnHidden(i + 1, columnas_lista(catalogo_)[i].oculta);
        raiz->addWidget(Lista, 1);
        connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
            // "(Nuevo)" clears the fields for a new entry
            const int id = it->text(0).toInt();
            if (id > 0)
                mostrar_registro(id);
            else
                inicializar_datos();
        });
    }
    auto* botones = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(catalogo == CatalogoCert::Empresa ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdGuardar"));
    botones->addWidget(cmdGuardar);
    if (catalogo == CatalogoCert::Empresa) {
        cmdEli = new QPushButton(QStringLiteral("Eliminar"), this);
        cmdEli->setObjectName(QStringLiteral("cmdEli"));
        botones->addWidget(cmdEli);
        connect(cmdEli, &QPushButton::clicked, this, [this] { eliminar(); });
    }
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    botones->addStretch();
    botones->addWidget(cmdSalir);
    raiz->addLayout(botones);
    aplicar_estilo_formulario(this);
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { guardar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    cargar_catalogo();
}

void FrmCatalogoCert::inicializar_datos()
{
    mostrar_registro(0);
    if (QWidget* primero = campos_.value(catalogo_ == CatalogoCert::Motos ? QStringLiteral("marca") : QStringLiteral("nombre")))
        primero->setFocus();
}

void FrmCatalogoCert::cargar_catalogo()
{
    inicializar_datos();
    try {
        if (!Lista) {
            // The company form edits the first issuing company.
            Recordset rs;
            abrir_catalogo(rs, CatalogoCert::Empresa);
            const int primera = rs.eof() ? 0 : rs.entero(QStringLiteral("id"));
            rs.cerrar();
            mostrar_registro(primera);
            return;
        }
        Lista->clear();
        new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
        QHash<int, QString> modelos;
        if (catalogo_ == CatalogoCert::Color) {
            Recordset m;
            abrir_catalogo(m, CatalogoCert::Motos);
            for (; !m.eof(); m.siguiente())
                modelos.insert(m.entero(QStringLiteral("id")), m.texto(QStringLiteral("modelo")));
        }
        const QList<ColumnaLista> columnas = columnas_lista(catalogo_);
        Recordset rs;
        abrir_catalogo(rs, catalogo_);
        for (; !rs.eof(); rs.siguiente()) {
            QStringList textos{rs.texto(QStringLiteral("id"))};
            for (const ColumnaLista& k : columnas) {
                const QString c = QLatin1String(k.columna);
                if (k.fecha)
                    textos << rs.fecha(c).toString(QStringLiteral("dd/MM/yyyy"));
                else if (catalogo_ == CatalogoCert::Color && !k.oculta && c == QLatin1String("idmoto"))
                    textos << modelos.value(rs.entero(c));
                else
                    textos << rs.texto(c);
            }
            new QTreeWidgetItem(Lista, textos);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCatalogoCert::mostrar_registro(int id)
{
    Recordset rs;
    if (id > 0) {
        try {
            abrir_catalogo(rs, catalogo_);
            while (!rs.eof() && rs.entero(QStringLiteral("id")) != id)
                rs.siguiente();
        } catch (const ErrorBD& e) {
            mostrar_advertencia(e.mensaje());
            return;
        }
        if (rs.eof())
            id = 0;
    }
    id_ = id;
    // a colour whose model the model list no longer holds: its model and second name stay
    // unfilled and the choice fails
    const auto* modelos = qobject_cast<QComboBox*>(campos_.value(QStringLiteral("idmoto")));
    const bool modelo_perdido = catalogo_ == CatalogoCert::Color && id > 0 && modelos &&
                                modelos->findData(rs.campo(QStringLiteral("idmoto")).toInt()) < 0;
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        const QString& c = it.key();
        if (modelo_perdido && (c == QLatin1String("idmoto") || c == QLatin1String("nombre2")))
            continue;
        const QVariant v = id > 0 ? rs.campo(c) : QVariant();
        if (auto* t = qobject_cast<QLineEdit*>(it.value())) {
            // figures in the regional form (decimal comma), as they are typed
            t->setText(c == QLatin1String("id") ? QString::number(id) : es_tipo_numero(v) ? numero_editable(v.toDouble()) : v.toString());
            if (id == 0 && c != QLatin1String("id") && (c == QLatin1String("diametro") || c == QLatin1String("puestos") ||
                                                         c == QLatin1String("ejes") || c == QLatin1String("peso") || c == QLatin1String("carga")))
                t->setText(QStringLiteral("0"));
        } else if (auto* f = qobject_cast<QDateEdit*>(it.value())) {
            f->setDate(id == 0 ? hoy() : v.toDate().isValid() ? v.toDate() : f->minimumDate());
        } else if (auto* b = qobject_cast<QComboBox*>(it.value())) {
            if (c == QLatin1String("activo"))
                b->setCurrentIndex(id > 0 ? v.toInt() : 1);
            else
                b->setCurrentIndex(qMax(0, b->findData(id > 0 ? v.toInt() : 0)));
        }
    }
    if (modelo_perdido)
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
}

QVariantMap FrmCatalogoCert::valores() const
{
    QVariantMap m;
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (it.key() == QLatin1String("id"))
            continue;
        if (auto* t = qobject_cast<QLineEdit*>(it.value()))
            m.insert(it.key(), t->text());
        else if (auto* f = qobject_cast<QDateEdit*>(it.value()))
            m.insert(it.key(), f->date() == f->minimumDate() ? QDate() : f->date());
        else if (auto* b = qobject_cast<QComboBox*>(it.value()))
            m.insert(it.key(), it.key() == QLatin1String("activo") ? QVariant(b->currentIndex()) : b->currentData());
    }
    return m;
}

bool FrmCatalogoCert::guardar()
{
    const QVariantMap v = valores();
    const QString aviso = validar_catalogo_cert(catalogo_, v);
    if (!aviso.isEmpty()) {
        mostrar_advertencia(aviso);
        return false;
    }
    try {
        guardar_catalogo_cert(catalogo_, id_, v);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return false;
    }
    cargar_catalogo();
    return true;
}

void FrmCatalogoCert::eliminar()
{
    if (id_ <= 0 || !preguntar(QStringLiteral("¿Confirma eliminar la empresa?")))
        return;
    try {
        eliminar_catalogo_cert(catalogo_, id_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    cargar_catalogo();
}

FrmCertConf::FrmCertConf(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCertConf"));
    setWindowTitle(QStringLiteral("Configuración de Certificados"));
    auto* raiz = new QVBoxLayout(this);
    const struct {
        const char* objeto;
        const char* texto;
        const char* formulario;
        QStyle::StandardPixmap imagen;
    } botones[] = {{"cmdFormato", "Configuración Formatos", "FrmConfigCert", QStyle::SP_FileDialogDetailedView},
                   {"cmdColores", "Colores", "FrmCertCol", QStyle::SP_DesktopIcon},
                   {"cmdMotos", "Motos", "FrmCertMot", QStyle::SP_DriveHDIcon},
                   {"cmdContenedor", "Contenedor", "FrmCertCon", QStyle::SP_DirIcon},
                   {"cmdEmpresa", "Empresa", "FrmCertEmp", QStyle::SP_ComputerIcon}};
    for (const auto& b : botones) {
        // a button with its picture above its caption
        auto* boton = new QToolButton(this);
        boton->setText(QString::fromUtf8(b.texto));
        boton->setIcon(style()->standardIcon(b.imagen));
        boton->setIconSize(QSize(32, 32));
        boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        boton->setObjectName(QLatin1String(b.objeto));
        const QString nombre = QLatin1String(b.formulario);
        connect(boton, &QToolButton::clicked, this, [nombre] { mostrar_formulario_por_nombre(nombre); });
        raiz->addWidget(boton);
    }
    aplicar_estilo_formulario(this);
}

}  // namespace morvel
