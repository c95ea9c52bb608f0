#include "fiscal/frm_mfr.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/resumen_maquina_fiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

qlonglong entero_caja(const QLineEdit* caja) { return qlonglong(redondear(a_numero(caja->text().trimmed()), 0)); }

void seleccionar_por_oculto(QComboBox* combo, const QString& oculto, int caracteres) {
    for (int i = 0; i < combo->count(); ++i)
        if (valor_oculto_combo(combo->itemText(i), caracteres) == oculto) {
            combo->setCurrentIndex(i);
            return;
        }
}

}  // namespace

FrmMFR::FrmMFR(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMFR"));
    setWindowTitle(QStringLiteral("Máquina Fiscal"));
    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Seleccione"));
    cmbtipodoc = control<QComboBox>(Frame1, QStringLiteral("cmbtipodoc"));
    DTPFecha = control<CajaFecha>(Frame1, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdMA = boton_nombre(Frame1, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdDA = boton_nombre(Frame1, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMS = boton_nombre(Frame1, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmbCte = control<QComboBox>(Frame1, QStringLiteral("cmbCte"));
    cmbProducto = control<QComboBox>(Frame1, QStringLiteral("cmbProducto"));
    auto caja = [this](const char* nombre) { return control<QLineEdit>(Frame1, QString::fromLatin1(nombre)); };
    txtnroini = caja("txtnroini");
    txtnrofin = caja("txtnrofin");
    txtExento = caja("txtExento");
    txtSubtotal = caja("txtSubtotal");
    txtIva = caja("txtIva");
    txtTotal = caja("txtTotal");
    limitar_digitos({{txtExento, QStringLiteral("Monto Exento")},
                     {txtSubtotal, QStringLiteral("Base Imponible")},
                     {txtIva, QStringLiteral("Total IVA")},
                     {txtTotal, QStringLiteral("Total General")}});
    txtNroZ = caja("txtNroZ");
    chkSec = control<QCheckBox>(Frame1, QStringLiteral("chkSec"));
    chkSec->setText(QStringLiteral("Generar Secuencia"));
    lblSec = control<QLabel>(this, QStringLiteral("lblSec"));
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* forma = new QFormLayout(Frame1);
    forma->addRow(QStringLiteral("Serie:"), cmbtipodoc);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(DTPFecha);
    fecha->addWidget(cmdMA);
    fecha->addWidget(cmdDA);
    fecha->addWidget(cmdMS);
    forma->addRow(QStringLiteral("Fecha:"), fecha);
    forma->addRow(QStringLiteral("Cliente:"), cmbCte);
    forma->addRow(QStringLiteral("Producto:"), cmbProducto);
    forma->addRow(QStringLiteral("Nro. Inicial:"), txtnroini);
    forma->addRow(QStringLiteral("Nro. Final:"), txtnrofin);
    forma->addRow(QStringLiteral("Monto Exento:"), txtExento);
    forma->addRow(QStringLiteral("Base Imponible:"), txtSubtotal);
    forma->addRow(QStringLiteral("Total IVA:"), txtIva);
    forma->addRow(QStringLiteral("Total General:"), txtTotal);
    forma->addRow(QStringLiteral("Nro Reporte Z:"), txtNroZ);
    forma->addRow(QString(), chkSec);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Frame1);
    principal->addWidget(lblSec);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdSalir);
    principal->addLayout(botones);

    connect(cmdMA, &QPushButton::clicked, this, [this] { cambiar_dia(-1); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { cambiar_dia(1); });
    connect(cmdDA, &QPushButton::clicked, this, [this] {
        DTPFecha->setDate(hoy());
        buscar_facturas();
    });
    // a click on the date picker shows its day again
    al_pulsar_fecha(DTPFecha, [this] { buscar_facturas(); });
    al_salir(txtExento, [this] { calcular_totales(); });
    al_salir(txtSubtotal, [this] { calcular_totales(); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmMFR::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_clientes();
    cargar_productos();
    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, -1, 0, -1);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    DTPFecha->setDate(hoy());
    limpiar_formulario(this);
    cmbtipodoc->setCurrentIndex(-1);
    cmbCte->setCurrentIndex(-1);
    cmbProducto->setCurrentIndex(-1);
}

void FrmMFR::cargar_clientes() {
    try {
        cmbCte->clear();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial FROM clientes ORDER BY razonsocial"));
        for (; !rs.eof(); rs.siguiente())
            cmbCte->addItem(item_combo_relleno(rs.texto(QStringLiteral("razonsocial")),
                                               rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMFR::cargar_productos() {
    try {
        cmbProducto->clear();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM articulos ORDER BY descripcion"));
        for (; !rs.eof(); rs.siguiente())
            cmbProducto->addItem(item_combo_relleno(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMFR::cambiar_dia(int dias) {
    DTPFecha->setDate(DTPFecha->date().addDays(dias));
    buscar_facturas();
}

void FrmMFR::limpiar_conservando() {
    const int serie = cmbtipodoc->currentIndex();
    const QDate dia = DTPFecha->date();
    limpiar_formulario(this);
    cmbCte->setCurrentIndex(-1);
    cmbProducto->setCurrentIndex(-1);
    cmbtipodoc->setCurrentIndex(serie);
    DTPFecha->setDate(dia);
}

void FrmMFR::buscar_facturas() {
    chkSec->setChecked(false);
    chkSec->setEnabled(true);
    const QString serie = cmbtipodoc->currentText().trimmed();
    try {
        const CargaMaquinaFiscal c = buscar_carga_maquina_fiscal(serie, DTPFecha->date());
        if (!c.hallada) {
            limpiar_conservando();
            txtnroini->setText(QString::number(c.propuesto));
        } else {
            if (c.documentos == c.rango_numeros) {
                chkSec->setChecked(true);
                chkSec->setEnabled(false);
            }
            const QString& m = empresa().formato_numero;
            txtnroini->setText(QString::number(c.inicial));
            txtnrofin->setText(QString::number(c.final_));
            txtExento->setText(formatear_numero(c.exento, m));
            txtSubtotal->setText(formatear_numero(c.base, m));
            txtIva->setText(formatear_numero(c.iva, m));
            txtTotal->setText(formatear_numero(c.total, m));
            seleccionar_por_oculto(cmbCte, c.cliente_tipo + QLatin1Char(' ') + c.cliente_codigo, 15);
            txtNroZ->setText(c.nro_z);
        }
        producto_mf(c.articulo_codigo, c.articulo_descripcion);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMFR::producto_mf(const QString& codigo, const QString& descripcion) {
    Q_UNUSED(descripcion);
    if (!codigo.isEmpty()) seleccionar_por_oculto(cmbProducto, codigo, 70);
}

void FrmMFR::calcular_totales() {
    const QString& m = empresa().formato_numero;
    const double exento = a_numero(txtExento->text());
    const double base = a_numero(txtSubtotal->text());
    txtExento->setText(formatear_numero(exento, m));
    txtSubtotal->setText(formatear_numero(base, m));
    const double porc = porcentaje_iva_vigente(QStringLiteral("A"), DTPFecha->date());
    txtIva->setText(formatear_numero(base * porc / 100, m));
    txtTotal->setText(formatear_numero(exento + base * (1 + porc / 100), m));
}

void FrmMFR::guardar() {
    const QString serie = cmbtipodoc->currentText().trimmed();
    const QDate dia = DTPFecha->date();
    if (serie.isEmpty()) return mostrar_advertencia(QStringLiteral("Debe seleccionar el tipo de documento"));
    if (cmbCte->currentIndex() < 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un cliente"));
    if (cmbProducto->currentIndex() < 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un producto"));
    if (txtNroZ->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un número de reporte Z"));
    try {
        const QString cierre = validar_fecha_ultimo_cierre_adm(dia);
        if (!cierre.isEmpty()) return mostrar_advertencia(cierre);
        if (!esta_abierto_mes_administrativo(dia))
            return mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        ResumenMaquinaFiscal r;
        r.serie = serie;
        r.dia = dia;
        r.inicial = entero_caja(txtnroini);
        r.final_ = entero_caja(txtnrofin);
        // A sequence that ends before it starts would replace the day's documents with none; the
        // two numbers without a sequence make one document of the initial number.
        if (chkSec->isChecked() && r.final_ < r.inicial)
            return mostrar_advertencia(QStringLiteral("El número final no puede ser menor que el número inicial"));
        for (qlonglong n = r.inicial; n <= r.final_; ++n) {
            QString numero = QString::number(n);
            if (tiene_asiento_contable_documento(serie, numero, 1, QString(), false, dia))
                return mostrar_advertencia(QStringLiteral("El documento ") + serie + QLatin1Char(' ') + QString::number(n) +
                                           QStringLiteral("\r\nYA SE ENCUENTRA CONTABILIZADO por favor chequee antes de continuar"));
        }
        r.exento = a_numero(txtExento->text());
        r.base = a_numero(txtSubtotal->text());
        r.iva = a_numero(txtIva->text());
        r.total = a_numero(txtTotal->text());
        const QString cliente = valor_oculto_combo(cmbCte->currentText(), 15);
        const QString nombre_cliente = valor_visible_combo(cmbCte->currentText());
        const QString producto = valor_visible_combo(cmbProducto->currentText());
        if (!preguntar(QStringLiteral("¿Confirma realizar la transacción de fecha ") + dia.toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral("\r Serie ") + serie + QStringLiteral("\r Cliente ") + nombre_cliente +
                       QStringLiteral("\r Producto ") + producto + QStringLiteral("?")))
            return;
        r.cliente_tipo = cliente.left(1);
        r.cliente_codigo = cliente.mid(2);
        r.articulo_codigo = valor_oculto_combo(cmbProducto->currentText(), 70);
        r.articulo_descripcion = producto;
        r.nro_z = txtNroZ->text();
        r.secuencia = chkSec->isChecked();
        const QString ini = txtnroini->text(), fin = txtnrofin->text();
        if (!preguntar(r.secuencia ? QStringLiteral("Se generará la secuencia desde el nro ") + ini + QStringLiteral(" al ") + fin +
                                         QStringLiteral(",¿Desea Continuar?")
                                   : QStringLiteral("Se generará solo los documentos ") + ini + QStringLiteral(" y ") + fin +
                                         QStringLiteral(",¿Desea Continuar?")))
            return;
        // The day is replaced as a whole: documents another form wrote are not thrown away.
        const QString ajenos = documentos_ajenos_resumen(serie, dia);
        if (!ajenos.isEmpty()) return mostrar_advertencia(ajenos);
        generar_documentos_resumen(r, [this, &r](qlonglong maquina, qlonglong numero) {
            lblSec->setText(QStringLiteral("Generando Documento ") + r.serie + QLatin1Char(' ') +
                            QString::number(r.secuencia ? maquina : numero));
            if (r.secuencia) setWindowTitle(QStringLiteral("Maquina Fiscal ") + r.serie + QLatin1Char(' ') + QString::number(maquina));
            QCoreApplication::processEvents();
        });
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                     r.secuencia ? QStringLiteral("Se generó extirosamente la secuencia desde el nro ") + ini + QStringLiteral(" al ") + fin
                                 : QStringLiteral("Se generó Éxitosamente los documentos ") + ini + QStringLiteral(" y ") + fin);
        lblSec->clear();
    } catch (const std::exception& e) {
        lblSec->clear();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

}  // namespace morvel
